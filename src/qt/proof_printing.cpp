#include "qt/proof_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace tessaro {
namespace {

QPageLayout a4Page() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

// Laid out for the device itself, at its resolution and on its page within its margins: a
// document without a page size of its own would get a further 2 cm of margin from print()
// and wrap the table into a column half the page wide.
void printOn(QPagedPaintDevice& device, int resolution, const std::string& html) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    document.setPageSize(device.pageLayout().paintRectPixels(resolution).size());
    document.print(&device);
}

}  // namespace

void printHtmlDocument(QWidget* parent, const std::string& html) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4Page());  // where the dialog starts; the student may change it
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    printOn(printer, printer.resolution(), html);
}

QByteArray pdfOfHtmlDocument(const std::string& html) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);  // the file is complete when the writer goes
        writer.setPageLayout(a4Page());
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("Tessaro"));
        writer.setCreator(QStringLiteral("Tessaro"));
        printOn(writer, writer.resolution(), html);
    }
    return buffer.data();
}

}  // namespace tessaro
