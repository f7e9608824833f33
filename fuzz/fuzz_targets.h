// The fuzz targets' entry functions: one input in, 0 out, and an abort for a
// run that breaks a rule. Each libFuzzer program calls one of them; the tests
// replay the kept inputs through them.
#pragma once

#include <cstddef>
#include <cstdint>

int FuzzConversion(const std::uint8_t* data, std::size_t size);
int FuzzPco(const std::uint8_t* data, std::size_t size);
int FuzzOptions(const std::uint8_t* data, std::size_t size);
int FuzzConfig(const std::uint8_t* data, std::size_t size);
int FuzzDialogue(const std::uint8_t* data, std::size_t size);
int FuzzNames(const std::uint8_t* data, std::size_t size);
int FuzzUnix(const std::uint8_t* data, std::size_t size);
int FuzzEncoding(const std::uint8_t* data, std::size_t size);
