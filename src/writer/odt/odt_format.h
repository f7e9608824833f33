// The table of formats' row of OpenDocument text, which a build without
// minizip names but cannot write.
#pragma once

#include "writer/document_formats.h"
#ifdef ZIRNO_HAVE_ODT
#include "writer/odt/odt_writer.h"
#endif

#ifdef ZIRNO_HAVE_ODT
inline constexpr WriterMaker kMakeOdt = MakeNamed<OdtWriter>;
#else
inline constexpr WriterMaker kMakeOdt = nullptr;
#endif

inline constexpr FormatRow kOdtFormat = {
    .format = DocumentFormat::Odt,
    .name = "odt",
    .title = "OpenDocument text",
    .dosTitle = "OpenDocument",
    .extensions = {"odt", ""},
    .dosExtension = "ODT",
    .help = "OpenDocument text",
    .dosChoice = "",
    .buildPackage = "libminizip-dev",
    .make = kMakeOdt};
