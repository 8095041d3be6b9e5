#pragma once
#include <functional>
#include <string>
#include <vector>

// The line format shared by the dialog, menu and accelerator sources: words
// and double-quoted texts separated by blanks. In a text, \" \\ \b \t \n and
// \uXXXX stand for their characters. '#' or ';' at the start of a line makes
// it a comment.
struct TemplateToken {
  bool quoted;
  std::string word;      // unquoted token as written
  std::u16string text;   // quoted token, decoded
};

// false for an unterminated text, a bad escape or bad UTF-8.
bool SplitTemplateLine(const std::string& line, std::vector<TemplateToken>* tokens);

// The lines of a source, without their line ends.
std::vector<std::string> SplitTemplateLines(const std::string& text);

// Hands the tokens of each line that has any to `line`, in order. 0 when
// every line was read and taken, else the 1-based number of the first line
// that could not be split or that `line` refused.
using TemplateLineReader = std::function<bool(const std::vector<TemplateToken>& tokens)>;
int ReadTemplateLines(const std::string& text, const TemplateLineReader& line);

// A decimal or 0x-prefixed number, possibly negative; false when the word is
// not one.
bool ParseTemplateNumber(const std::string& word, long* value);
