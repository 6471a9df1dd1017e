#pragma once

#include <QString>

#include <string>
#include <string_view>

// Windows-1252, in which every table and memory file holds its text.
namespace tavorin::code_page {

QString decode(std::string_view bytes);
std::string encode(QStringView text); // a character that the code page lacks becomes "?"

} // namespace tavorin::code_page
