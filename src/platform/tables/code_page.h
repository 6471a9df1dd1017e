#pragma once

#include <QString>

#include <string>
#include <string_view>

// Windows-1252, in which every table and memory file holds its text.
namespace tavorin::code_page {

QString decode(std::string_view bytes);
std::string encode(QStringView text); // a character that the code page lacks becomes "?"

// Whether every character of a decoded text is one that the code page shows: no control character
// (a bell, an escape) and none of the five bytes that stand for nothing.
bool shows(QStringView text);

} // namespace tavorin::code_page
