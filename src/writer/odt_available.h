// Whether this build writes OpenDocument text, and the package that a build
// without it needs, for the message that refuses such an output.
#pragma once

#ifdef ZIRNO_HAVE_ODT
constexpr bool kOdtAvailable = true;
#else
constexpr bool kOdtAvailable = false;
#endif

constexpr const char* kOdtBuildPackage = "libminizip-dev";
