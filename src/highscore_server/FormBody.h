// Reads an application/x-www-form-urlencoded body strictly: every field once, valid escapes only.
#pragma once

#include <map>
#include <string>
#include <string_view>

struct FormBody {
    std::map<std::string, std::string> fields;   // names and values percent-decoded (bytes)
    std::string error;                           // empty when the body was well-formed
};

FormBody parseFormBody(std::string_view body);
// Decodes %XX escapes and '+' (a blank); false on a broken escape.
bool percentDecode(std::string_view text, std::string &decoded);
