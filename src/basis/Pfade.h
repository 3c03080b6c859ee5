#pragma once
// Paths travel as std::filesystem::path. The texts the program keeps of them (the start
// folder, the file named in a message) are UTF-8; these two turn one into the other, so
// that Windows takes UTF-8 as UTF-8 rather than in its ANSI code page.

#include <filesystem>
#include <string>
#include <string_view>

namespace basis {

std::filesystem::path PfadAusUtf8(std::string_view utf8);
std::string PfadAlsUtf8(const std::filesystem::path& pfad);

}  // namespace basis
