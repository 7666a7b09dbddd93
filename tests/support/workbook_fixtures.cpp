/*
 * Puts together small workbooks as lists of named parts in memory and writes such a list to disk
 * as a zip through libzip. XlsxParts and OdsParts do nothing but join strings; their result goes
 * to WriteZip, which alone touches the disk. Names, rows, tables and shared strings are inserted
 * without escaping, so the caller passes text that is already valid XML.
 */
#include "support/workbook_fixtures.h"

#include <gtest/gtest.h>

#include <zip.h>

namespace pavenzo::testing {

void WriteZip(const std::string& path, const ZipParts& parts, const char* password) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // ASSERT leaves only this function: the failure is recorded, but the calling test runs on unless
  // it checks for it.
  ASSERT_NE(archive, nullptr) << path;
  for (const auto& [name, content] : parts) {
    // The final 0 leaves the bytes with the caller, and libzip reads them only in zip_close. The
    // loop therefore binds to the parts by reference; a copy made per round would be gone by then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    ASSERT_NE(source, nullptr);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << zip_strerror(archive);
    if (password != nullptr) {
      ASSERT_EQ(zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                        password),
                0)
          << zip_strerror(archive);
    }
  }
  // The file is really written here, so errors in reading a part or writing the disk show up at
  // this call.
  ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

ZipParts XlsxParts(const std::vector<XlsxSheet>& sheets,
                   const std::vector<std::string>& sharedStrings) {
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string relations =
      "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  std::string list;
  std::string links;
  ZipParts parts = {
      {"[Content_Types].xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
      {"_rels/.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
       "Id=\"rId1\" Type=\"" +
           relations + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"}};
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // The number ties three places together: the second sheet gets sheetId 2, the relationship
    // rId2 and the part sheet2.xml. Changing one without the others breaks the link from name to
    // content.
    const std::string number = std::to_string(i + 1);
    list += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"";
    list += number + "\"";
    list += sheets[i].hidden ? " state=\"hidden\"" : "";
    list += " r:id=\"rId" + number + "\"/>";
    links += "<Relationship Id=\"rId" + number + "\" Type=\"";
    links += relations + "/worksheet\" Target=\"worksheets/sheet";
    links += number + ".xml\"/>";
    std::string sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + main;
    sheet += "\"><sheetData>" + sheets[i].rows + "</sheetData></worksheet>";
    parts.emplace_back("xl/worksheets/sheet" + number + ".xml", std::move(sheet));
  }
  // The id has a letter where the sheets have a number, so it cannot clash with theirs. This
  // target starts at the root of the package, while the sheets' targets are relative to xl/.
  links += "<Relationship Id=\"rIdS\" Type=\"" + relations +
           "/sharedStrings\" Target=\"/xl/sharedStrings.xml\"/>";
  std::string shared;
  // Cells refer to a shared string by its position, counted from 0, so the order given is kept.
  for (const std::string& text : sharedStrings) shared += "<si><t>" + text + "</t></si>";
  parts.push_back(
      {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + main +
                              "\" xmlns:r=\"" + relations + "\"><sheets>" + list +
                              "</sheets></workbook>"});
  parts.push_back({"xl/_rels/workbook.xml.rels",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                       links + "</Relationships>"});
  parts.push_back(
      {"xl/sharedStrings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"" + main +
                                   "\">" + shared + "</sst>"});
  return parts;
}

ZipParts OdsParts(const std::string& tables) {
  // OpenDocument wants the mimetype as the first entry, and WriteZip keeps the order of this list.
  // The tables can use only the prefixes that content.xml declares: office, table and text.
  return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
          {"META-INF/manifest.xml",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
           "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"/>"},
          {"content.xml",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
           "<office:spreadsheet>" +
               tables + "</office:spreadsheet></office:body></office:document-content>"}};
}

}  // namespace pavenzo::testing
