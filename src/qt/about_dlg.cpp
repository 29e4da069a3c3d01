#include "qt/about_dlg.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "qt/tessaro_icon.h"

namespace tessaro {
namespace {

// The licence as the program carries it (LICENSE of the source tree), each paragraph joined
// into one line, so that the text box wraps it at its own width.
QString licenceText() {
    QFile file(QStringLiteral(":/lizenz/LICENSE"));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    QStringList paragraphs;
    for (const QString& paragraph : text.split(QRegularExpression(QStringLiteral("\n\\s*\n"))))
        paragraphs << paragraph.simplified();
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf16(u"Info über Tessaro"));

    auto* name =
        new QLabel(QString::fromUtf16(u"Tessaro, Version ") + QStringLiteral(TESSARO_VERSION));
    name->setObjectName(QStringLiteral("aboutName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto* purpose = new QLabel(QString::fromUtf16(
        u"Ein Trainer für das natürliche Schließen in der Aussagen- und Prädikatenlogik."));
    auto* licence = new QLabel(QStringLiteral("Lizenz: MIT"));
    licence->setObjectName(QStringLiteral("aboutLicence"));

    // The full text, which the licence asks to travel with every copy, in a box of its own
    // that scrolls, so that the about box stays small.
    auto* licenceBox = new QPlainTextEdit(licenceText());
    licenceBox->setObjectName(QStringLiteral("aboutLicenceText"));
    licenceBox->setReadOnly(true);
    licenceBox->setTabChangesFocus(true);
    licenceBox->setAccessibleName(QStringLiteral("Lizenztext"));
    const QFontMetrics metrics = licenceBox->fontMetrics();
    licenceBox->setMinimumWidth(metrics.averageCharWidth() * 64);
    licenceBox->setFixedHeight(metrics.lineSpacing() * 10);
    licence->setBuddy(licenceBox);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(tessaroIcon().pixmap(IconSize, IconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(purpose);
    texts->addWidget(licence);
    auto* iconAndTexts = new QHBoxLayout;
    iconAndTexts->addWidget(icon);
    iconAndTexts->addLayout(texts);
    iconAndTexts->setSpacing(16);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(iconAndTexts);
    layout->addWidget(licenceBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tessaro
