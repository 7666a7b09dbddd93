#pragma once

namespace pavenzo::cli {

// pavenzo-report starts in a few milliseconds because it loads no Qt; the PDF needs Qt's painting,
// so it is made by pavenzo-pdf, the same command linked with Qt. This puts pavenzo-pdf in the
// running program's place with the same arguments and standard streams: beside the program (the
// build folder) or in the folder it is installed to. Returns only where there is none to start.
void RunPdfProgram(char** argv);

}  // namespace pavenzo::cli
