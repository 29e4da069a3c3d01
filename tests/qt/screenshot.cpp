// Draws the main window after a short finished proof of (AsA) into the PNG file named on the
// command line, at the size given after it (as 1366x736) or at the size it opens at; the
// README shows it. Returns 1 when the proof is not congratulated.
#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QTextStream>

#include "commands/event_table.h"
#include "qt/tessaro_dlg.h"
#include "window/control_ids.h"

namespace {

struct Line {
    const char16_t* performator;
    const char16_t* formula;
    const char16_t* rule;
    const char16_t* first;
    const char16_t* second;
};

constexpr Line Proof[] = {
    {u"Es-gilt", u"(AsA)", u"Beh", u"", u""},
    {u"Sei", u"A", u"AR", u"", u""},
    {u"Also", u"(AsA)", u"SE", u"1", u"1"},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList size =
        argc == 3 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x')) : QStringList();
    if ((argc != 2 && argc != 3) || (argc == 3 && size.size() != 2)) {
        QTextStream(stderr) << "usage: tessaro_screenshot FILE.png [WIDTHxHEIGHT]\n";
        return 2;
    }
    tessaro::CTessaroDlg window;
    if (argc == 3) window.resize(size[0].toInt(), size[1].toInt());
    tessaro::ControlModel& model = window.state().window;
    for (const Line& line : Proof) {
        model.setText(tessaro::ids::Performator, line.performator);
        model.setText(tessaro::ids::Formula, line.formula);
        model.setText(tessaro::ids::Rule, line.rule);
        model.setText(tessaro::ids::ApplicationLine1, line.first);
        model.setText(tessaro::ids::ApplicationLine2, line.second);
        tessaro::settle(window.state());  // as after typing: the rule opens its fields
        tessaro::dispatch(window.state(), tessaro::ids::EnterButton, tessaro::Event::Click);
    }
    window.syncFromModel();
    window.show();
    QApplication::processEvents();

    const std::u16string& message = model.text(tessaro::ids::Message);
    if (message.rfind(u"Glückwunsch", 0) != 0) {
        QTextStream(stderr) << "the proof was not congratulated: "
                            << QString::fromStdU16String(message) << '\n';
        return 1;
    }
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
