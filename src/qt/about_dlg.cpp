#include "qt/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "qt/tessaro_icon.h"

namespace tessaro {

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

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(tessaroIcon().pixmap(IconSize, IconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(purpose);
    auto* iconAndTexts = new QHBoxLayout;
    iconAndTexts->addWidget(icon);
    iconAndTexts->addLayout(texts);
    iconAndTexts->setSpacing(16);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(iconAndTexts);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tessaro
