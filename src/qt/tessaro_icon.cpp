#include "qt/tessaro_icon.h"

#include <QDirIterator>

namespace tessaro {

QIcon tessaroIcon() {
    // One file per size: QIcon picks the nearest for each place instead of scaling one image,
    // which keeps the small sizes of the title bar sharp.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QString::fromLatin1(DesktopEntryName) + ".png"},
                       QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext()) icon.addFile(sizes.next());
    return icon;
}

}  // namespace tessaro
