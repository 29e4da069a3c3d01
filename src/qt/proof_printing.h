// A print request's HTML document on paper or as PDF, laid out by Qt's text document: A4 with
// margins of 20 mm, in DejaVu Sans, which has every glyph of the formulas.
#pragma once

#include <QByteArray>
#include <string>

class QWidget;

namespace tessaro {

// The print dialog, and on "Drucken" the document on the printer chosen there.
void printHtmlDocument(QWidget* parent, const std::string& html);

// The document as the bytes of a PDF file.
QByteArray pdfOfHtmlDocument(const std::string& html);

}  // namespace tessaro
