// The table of formats' row of Word documents, which a build without
// minizip names but cannot write.
#pragma once

#include "writer/document_formats.h"
#ifdef ZIRNO_HAVE_ODT
#include "writer/docx/docx_writer.h"
#endif

#ifdef ZIRNO_HAVE_ODT
inline constexpr WriterMaker kMakeDocx = Make<DocxWriter>;
#else
inline constexpr WriterMaker kMakeDocx = nullptr;
#endif

inline constexpr FormatRow kDocxFormat = {
    .format = DocumentFormat::Docx,
    .name = "docx",
    .title = "Word document",
    .dosTitle = "Word document",
    .extensions = {"docx", ""},
    .dosExtension = "",
    .help = "a Word document",
    .dosChoice = "",
    .buildPackage = "libminizip-dev",
    .unixOnly = true,
    .make = kMakeDocx};
