#pragma once
// The poppler tools the PDF tests look at their files with (pdftoppm, pdffonts, pdfinfo), started
// with an argument vector, their standard output kept.

#include <string>
#include <vector>

// The tool's exit status (-1 when it could not be started) and what it printed.
int RunPdfTool(const std::vector<std::string>& arguments, std::string& output);
// True when pdftoppm can be started.
bool HavePdfTools();
