#pragma once

#include <QPageLayout>

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QPagedPaintDevice;

namespace pavenzo::print {

enum class Align { Left, Right, Center };

// A paragraph of text, broken into lines at the page's width; an empty one is a blank line.
struct Paragraph {
  std::string text;
  bool underline = false;
  bool bold = false;
};

// A table with thin grid lines, each column as wide as its widest cell, as Word fits a table
// to its content. A header row is bold and repeats on every page the table runs on to.
struct Table {
  std::vector<Align> alignments;    // one per column
  std::vector<std::string> header;  // empty: no header row
  std::vector<std::vector<std::string>> rows;
};

// A line filled in by hand: each field's label, then a rule of the given width to write on.
struct FormLine {
  struct Field {
    std::string label;
    double ruleMm = 0;
  };
  std::vector<Field> fields;
};

// What follows starts on a page of its own.
struct PageBreak {};

// The next `blocks` blocks stay on one page: they start a new one rather than be parted by the
// end of a page, unless together they are longer than a page.
struct KeepTogether {
  std::size_t blocks = 0;
};

using Block = std::variant<Paragraph, Table, FormLine, PageBreak, KeepTogether>;

// Pages counted from 1; `last` 0 stands for the document's end.
struct PageRange {
  int first = 1;
  int last = 0;
  bool Contains(int page) const { return page >= first && (last == 0 || page <= last); }
};

// Pages that lay themselves out on their own paper, in place of blocks: a record that paints
// its persons as their list is read holds none of them.
class PagedContent {
 public:
  virtual ~PagedContent() = default;
  virtual QPageLayout Layout() const = 0;
  virtual int CountPages(QPagedPaintDevice& device) const = 0;
  // Paints the pages of the range; the number of pages.
  virtual int Paint(QPagedPaintDevice& device, PageRange range) const = 0;
};

// A document to print or save as PDF, in UTF-8.
struct Document {
  std::string title;  // the PDF's title and the print job's name
  std::vector<Block> blocks;
  std::shared_ptr<const PagedContent> pages = nullptr;  // where set, the document's pages
};

}  // namespace pavenzo::print
