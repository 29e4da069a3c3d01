#include "qt/tessaro_icon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <memory>
#include <vector>

namespace tessaro {
namespace {

// One drawing per size, read from the resources the first time that size is asked for: a start
// that never shows the icon (or shows one size of it) decodes no other picture.
class SizedFilesEngine : public QIconEngine {
  public:
    struct Drawing {
        int size = 0;         // width and height
        QString file;         // its resource path
        QPixmap pixmap = {};  // null until first asked for
    };

    explicit SizedFilesEngine(std::vector<Drawing> drawings) : drawings_(std::move(drawings)) {
        std::sort(drawings_.begin(), drawings_.end(),
                  [](const Drawing& a, const Drawing& b) { return a.size < b.size; });
    }

    QIconEngine* clone() const override { return new SizedFilesEngine(*this); }
    QString key() const override { return QStringLiteral("TessaroSizedFiles"); }
    bool isNull() override { return drawings_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;  // drawn for these only
        for (const Drawing& drawing : drawings_) sizes.append(QSize(drawing.size, drawing.size));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Drawing* drawing = nearest(size);
        return drawing ? fitted(QSize(drawing->size, drawing->size), size) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        Drawing* drawing = nearest(size);
        if (!drawing) return QPixmap();
        if (drawing->pixmap.isNull()) drawing->pixmap = QPixmap(drawing->file);
        QPixmap shown = drawing->pixmap;
        const QSize wanted = fitted(shown.size(), size);
        if (!shown.isNull() && wanted != shown.size())
            shown = shown.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, shown, &option);
            if (!generated.isNull()) shown = generated;
        }
        return shown;
    }

    // The size comes in device pixels already: the drawing nearest to it serves.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

  private:
    // The smallest drawing at least as large as asked, else the largest: a drawing is scaled
    // down, never up.
    Drawing* nearest(const QSize& size) {
        if (drawings_.empty()) return nullptr;
        const int wanted = std::max(size.width(), size.height());
        for (Drawing& drawing : drawings_)
            if (drawing.size >= wanted) return &drawing;
        return &drawings_.back();
    }

    // A drawing larger than the room shrinks to fit it, keeping its proportions.
    static QSize fitted(const QSize& drawn, const QSize& room) {
        if (drawn.width() <= room.width() && drawn.height() <= room.height()) return drawn;
        return drawn.scaled(room, Qt::KeepAspectRatio);
    }

    std::vector<Drawing> drawings_;
};

}  // namespace

QIcon tessaroIcon() {
    // One file per size: QIcon picks the nearest for each place instead of scaling one image,
    // which keeps the small sizes of the title bar sharp. The folders name the sizes, as in the
    // icon theme: ":/icons/<n>x<n>/apps/<name>.png".
    std::vector<SizedFilesEngine::Drawing> drawings;
    const QString name =
        QStringLiteral("/apps/") + QString::fromLatin1(DesktopEntryName) + QStringLiteral(".png");
    for (const QString& folder : QDir(QStringLiteral(":/icons")).entryList(QDir::Dirs)) {
        bool isNumber = false;
        const int size = folder.section(QLatin1Char('x'), 0, 0).toInt(&isNumber);
        const QString file = QStringLiteral(":/icons/") + folder + name;
        if (isNumber && size > 0 && folder == QStringLiteral("%1x%1").arg(size) &&
            QFile::exists(file))
            drawings.push_back({size, file});
    }
    return QIcon(new SizedFilesEngine(std::move(drawings)));
}

}  // namespace tessaro
