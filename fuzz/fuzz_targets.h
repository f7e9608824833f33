// The fuzz targets' entry functions: one input in, and out what it gave, in
// a line that the kept inputs' outcomes hold; FuzzRuleBroken thrown for a
// run that breaks a rule. Each libFuzzer program calls one of them; the
// tests replay the kept inputs through them and compare what each gives
// with its outcome.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

std::string FuzzConversion(const std::uint8_t* data, std::size_t size);
std::string FuzzPco(const std::uint8_t* data, std::size_t size);
std::string FuzzOptions(const std::uint8_t* data, std::size_t size);
std::string FuzzConfig(const std::uint8_t* data, std::size_t size);
std::string FuzzDialogue(const std::uint8_t* data, std::size_t size);
std::string FuzzNames(const std::uint8_t* data, std::size_t size);
std::string FuzzUnix(const std::uint8_t* data, std::size_t size);
std::string FuzzEncoding(const std::uint8_t* data, std::size_t size);
