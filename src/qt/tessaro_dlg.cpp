#include "qt/tessaro_dlg.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "commands/command_texts.h"
#include "commands/hint_search.h"
#include "commands/proof_export_commands.h"
#include "commands/recovery.h"
#include "commands/settings.h"
#include "formula/codepage.h"
#include "qt/about_dlg.h"
#include "qt/help_window.h"
#include "qt/proof_printing.h"
#include "qt/recovery_files.h"
#include "qt/scope_bars.h"
#include "qt/search_runner.h"
#include "window/control_ids.h"
#include "window/control_keys.h"

namespace tessaro {
namespace {

// Controls whose captions run over several lines, and the width their text is wrapped to.
constexpr int CollectButtonWidth = 84;
constexpr int OptionButtonWidth = 160;
bool wrapsCaption(int id) {
    return id == ids::CollectSchemaButton || id == ids::CollectTheoremButton ||
           id == ids::SaveListButton || id == ids::LoadListButton;
}

// The font that holds the display glyphs of formulas (arrows, negation, quantifiers).
QFont glyphFont(const QFont& base) {
    QFont font(base);
    font.setFamily(QStringLiteral("DejaVu Sans"));
    return font;
}

// Word by word onto lines no wider than the given width; a push button shows them stacked.
QString wrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    QString wrapped;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            wrapped += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return wrapped + line;
}

// A word longer than a line (one success comment is a single word of 205 letters) may break
// anywhere past its start: a zero-width space after each further letter gives word wrap a place.
QString breakableWords(const QString& text) {
    constexpr int LongWord = 30;  // longer than any German word the window shows
    QString result;
    int run = 0;
    for (const QChar c : text) {
        result += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= LongWord) result += QChar(0x200B);
    }
    return result;
}

QStringList modelRows(const Control& control) {
    QStringList rows;
    for (const std::u16string& row : control.rows) rows << QString::fromStdU16String(row);
    return rows;
}

QStringList shownRows(const QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    return rows;
}

QStringList shownRows(const QComboBox* combo) {
    QStringList rows;
    for (int row = 0; row < combo->count(); ++row) rows << combo->itemText(row);
    return rows;
}

// The side panel's height does not follow its width, though its wrapping captions would have
// it so: asked that way, its grid leaves the spanning collect buttons, the options and the
// level list less than they need. It takes at least its minimum instead.
class SidePanel : public QWidget {
  public:
    bool hasHeightForWidth() const override { return false; }
};

QLabel* unnamedStatic(const char16_t* caption) { return new QLabel(QString::fromUtf16(caption)); }

// The keys of a control, from the window's key table.
QList<QKeySequence> keySequences(int id) {
    QList<QKeySequence> keys;
    for (std::string_view key : keysOf(id))
        keys << QKeySequence(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())),
                             QKeySequence::PortableText);
    return keys;
}

// A key of the table, which the window takes wherever the focus is. The number pad's Enter
// comes with the keypad modifier, which the table's "Enter" leaves out.
bool isWindowKey(const QKeyEvent* event) {
    const QKeySequence pressed(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    for (const ControlKey& entry : ControlKeys)
        if (keySequences(entry.id).contains(pressed)) return true;
    return false;
}

}  // namespace

CTessaroDlg::CTessaroDlg(QWidget* parent) : QDialog(parent) {
    state_.fileDialogs = &fileDialogs_;
    searches_ = new SearchRunner(this);
    connect(searches_, &SearchRunner::answered, this, &CTessaroDlg::takeSearchAnswer);
    setWindowTitle(QStringLiteral("Tessaro"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    createControls();
    createUndoEntries();
    createLayout();
    joinProofColumns();
    createAboutEntry();
    createSettingsMenu();
    createKeys();
    connectControls();
    syncFromModel();
    resize(960, 690);
}

QWidget* CTessaroDlg::control(int id) const {
    auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : found->second;
}

int CTessaroDlg::idOf(const QWidget* widget) const {
    for (const auto& [id, candidate] : widgets_)
        if (candidate == widget) return id;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Construction

void CTessaroDlg::createControls() {
    for (int id : state_.window.ids()) {
        const ControlKind kind = state_.window.control(id).kind;
        QWidget* widget = nullptr;
        switch (kind) {
            case ControlKind::Static: {
                auto* label = new QLabel;
                label->setTextFormat(Qt::PlainText);
                widget = label;
                break;
            }
            case ControlKind::Edit: widget = new QLineEdit; break;
            case ControlKind::IntegerEdit: {
                auto* edit = new QLineEdit;
                edit->setMaxLength(6);
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("-?[0-9]*")), edit));
                edit->setFixedWidth(40);
                widget = edit;
                break;
            }
            case ControlKind::Button: {
                auto* button = new QPushButton;
                button->setAutoDefault(false);  // Return never presses a button
                button->setDefault(false);
                widget = button;
                break;
            }
            case ControlKind::CheckBox: widget = new QCheckBox; break;
            case ControlKind::ListBox: {
                auto* list = new QListWidget;
                list->setSelectionMode(QAbstractItemView::SingleSelection);
                list->setFont(glyphFont(list->font()));
                list->viewport()->installEventFilter(this);
                widget = list;
                break;
            }
            case ControlKind::ComboBox: {
                auto* combo = new QComboBox;
                combo->setEditable(false);
                combo->setFont(glyphFont(combo->font()));
                widget = combo;
                break;
            }
        }
        widget->setObjectName(QStringLiteral("id%1").arg(id));
        widgets_[id] = widget;
    }

    QFont previewFont = glyphFont(font());
    previewFont.setPixelSize(30);
    auto* preview = static_cast<QLabel*>(control(ids::Preview));
    preview->setFont(previewFont);
    preview->setFixedHeight(QFontMetrics(previewFont).height());
    preview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // as wide as its formula

    for (int id : {ids::Message, ids::Comment, ids::LevelHint, ids::PremiseSectionCaption}) {
        auto* label = static_cast<QLabel*>(control(id));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The message keeps room for three lines, the comment and the level hint for two: the
    // window does not move when they fill or empty.
    const int line = fontMetrics().lineSpacing();
    for (int id : {ids::Message, ids::Comment})
        control(id)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    control(ids::Message)->setFixedHeight(3 * line + 4);
    control(ids::Comment)->setFixedHeight(2 * line + 4);
    control(ids::LevelHint)->setFixedHeight(2 * line + 4);
    // The premise-section caption wraps onto two lines above the application-line fields. The
    // window's least height counts no wrapping, so the caption asks for both lines itself.
    control(ids::PremiseSectionCaption)->setMinimumHeight(2 * line);
    // The collections show three rows at least, which leaves the window room for the game.
    for (int id : {ids::SchemaList, ids::TheoremList})
        control(id)->setMinimumHeight(3 * QFontMetrics(control(id)->font()).lineSpacing() + 8);
    control(ids::FormulaList)->setMinimumWidth(200);
    control(ids::NumberList)->setFixedWidth(100);
    control(ids::RuleList)->setFixedWidth(110);
    control(ids::CollectSchemaButton)->setFixedWidth(CollectButtonWidth);
    control(ids::CollectTheoremButton)->setFixedWidth(CollectButtonWidth);
    for (int id : {ids::SaveDerivationButton, ids::LoadDerivationButton, ids::SaveListButton,
                   ids::LoadListButton, ids::CopyProofButton, ids::LatexExportButton,
                   ids::PrintButton, ids::PdfExportButton})
        control(id)->setFixedWidth(OptionButtonWidth);
    // A button whose caption wraps keeps the height of its design caption, the longest it
    // shows, so that a shorter one (game mode's) moves nothing; the style's own hint leaves no
    // room around a second line.
    for (int id : state_.window.ids()) {
        if (!wrapsCaption(id)) continue;
        auto* button = static_cast<QPushButton*>(control(id));
        button->ensurePolished();
        button->setText(wrapCaption(QString::fromStdU16String(state_.window.text(id)),
                                    button->fontMetrics(), button->width() - 12));
        button->setFixedHeight(button->sizeHint().height() +
                               button->fontMetrics().lineSpacing() / 2);
    }
    control(ids::Performator)->setFixedWidth(80);
    control(ids::Rule)->setFixedWidth(50);
    for (int id : {ids::EnterButton, ids::DeleteLineButton, ids::ResetButton})
        control(id)->setMinimumWidth(110);

    // Controls that appear and disappear keep their place, so nothing else jumps meanwhile.
    for (int id :
         {ids::ErrorLabel, ids::CollectSchemaButton, ids::CollectTheoremButton,
          ids::PremiseSectionCaption, ids::PreviousLevelButton, ids::NextLevelButton,
          ids::LevelLabel, ids::LevelName, ids::LevelPercent, ids::LevelHint, ids::LevelList}) {
        QSizePolicy policy = control(id)->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control(id)->setSizePolicy(policy);
    }
}

void CTessaroDlg::createLayout() {
    auto* top = new QHBoxLayout;
    top->addLayout(createProofArea(), 1);
    top->addSpacing(12);
    top->addWidget(createSidePanel());

    auto* window = new QVBoxLayout(this);
    window->addLayout(top, 1);
    window->addLayout(createMessageArea());
    window->addLayout(createEntryArea());
    window->addWidget(control(ids::Comment));

    // Tab and Return follow the model's order of controls. The number column hands the focus
    // on to the performator field the moment it gets it, so Tab passes it by: as a stop it
    // would send Tab back to the first field and nothing behind it could be reached. A click
    // still gives it the focus, and the performator field takes it over.
    control(ids::NumberList)->setFocusPolicy(Qt::ClickFocus);
    QWidget* previous = nullptr;
    for (int id : state_.window.ids()) {
        if (!(control(id)->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) setTabOrder(previous, control(id));
        previous = control(id);
    }

    // A twin static shares its place with another and covers it while it is shown: the
    // combined captions before line 0 and the premise-section caption over "Anwzeilen:".
    for (int twin : {ids::CombinedHeading, ids::CombinedLabel, ids::PremiseSectionCaption}) {
        control(twin)->setAutoFillBackground(true);
        control(twin)->raise();
    }
}

QLayout* CTessaroDlg::createProofArea() {
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    auto* formulas = static_cast<QListWidget*>(control(ids::FormulaList));
    scopeBars_ = new ScopeBars(formulas);
    for (int id : ids::ProofColumns) {
        if (id == ids::FormulaList) columns->addWidget(scopeBars_);
        columns->addWidget(control(id), id == ids::FormulaList ? 1 : 0);
    }

    auto* area = new QGridLayout;
    area->addWidget(control(ids::Heading), 0, 0);
    area->addWidget(control(ids::CombinedHeading), 0, 0);
    area->addLayout(columns, 1, 0);
    area->setRowStretch(1, 1);
    return area;
}

QLayout* CTessaroDlg::createMessageArea() {
    auto* message = new QHBoxLayout;
    message->addWidget(control(ids::ErrorLabel), 0, Qt::AlignTop);
    message->addWidget(control(ids::Message), 1);

    // A formula wider than the window scrolls, its newest end in view; the bar's room is kept
    // while the formula is short.
    auto* preview = new QScrollArea;
    preview->setWidget(control(ids::Preview));
    preview->setWidgetResizable(true);
    preview->setFrameShape(QFrame::NoFrame);
    preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    preview->setFixedHeight(control(ids::Preview)->minimumHeight() +
                            preview->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    preview->setFocusPolicy(Qt::NoFocus);
    QScrollBar* across = preview->horizontalScrollBar();
    connect(across, &QScrollBar::rangeChanged, across,
            [across](int, int maximum) { across->setValue(maximum); });

    auto* area = new QVBoxLayout;
    area->addWidget(preview);
    area->addLayout(message);
    return area;
}

QLayout* CTessaroDlg::createEntryArea() {
    auto* sentence = new QGroupBox(QString::fromUtf16(u"Satz:"));
    auto* sentenceGrid = new QGridLayout(sentence);
    sentenceGrid->addWidget(unnamedStatic(u"Performator:"), 0, 0);
    sentenceGrid->addWidget(control(ids::FormulaLabel), 0, 1);
    sentenceGrid->addWidget(control(ids::CombinedLabel), 0, 1);
    sentenceGrid->addWidget(control(ids::Performator), 1, 0);
    sentenceGrid->addWidget(control(ids::Formula), 1, 1);
    sentenceGrid->setColumnStretch(1, 1);
    sentence->setMinimumWidth(360);

    auto* comment = new QGroupBox(QString::fromUtf16(u"Kommentar:"));
    auto* commentGrid = new QGridLayout(comment);
    commentGrid->addWidget(unnamedStatic(u"Regel:"), 0, 0, Qt::AlignBottom);
    commentGrid->addWidget(unnamedStatic(u"Anwzeilen:"), 0, 1, 1, 3, Qt::AlignBottom);
    commentGrid->addWidget(control(ids::PremiseSectionCaption), 0, 1, 1, 3);
    commentGrid->addWidget(control(ids::Rule), 1, 0);
    commentGrid->addWidget(control(ids::ApplicationLine1), 1, 1);
    commentGrid->addWidget(control(ids::ApplicationLine2), 1, 2);
    commentGrid->addWidget(control(ids::ApplicationLine3), 1, 3);
    control(ids::PremiseSectionCaption)->setMaximumWidth(150);

    // "Tipp" reads "Suche stoppen" while the assistant searches: wide enough for both from the
    // start, so that nothing beside it moves.
    QWidget* hint = control(ids::HintButton);
    hint->setMinimumWidth(hint->fontMetrics().horizontalAdvance(
                              QString::fromStdU16String(command_texts::HintStopCaption)) +
                          hint->fontMetrics().averageCharWidth() * 4);

    auto* editing = new QVBoxLayout;
    editing->addWidget(control(ids::DeleteLineButton));
    editing->addWidget(control(ids::ResetButton));

    auto* area = new QHBoxLayout;
    area->addWidget(sentence, 1);
    area->addWidget(comment);
    area->addSpacing(16);
    area->addWidget(control(ids::EnterButton), 0, Qt::AlignVCenter);
    area->addWidget(control(ids::HintButton), 0, Qt::AlignVCenter);
    area->addSpacing(16);
    area->addLayout(editing);
    area->addStretch();
    return area;
}

QWidget* CTessaroDlg::createSidePanel() {
    auto* instantiation = new QHBoxLayout;
    instantiation->addWidget(control(ids::LetterAsked));
    instantiation->addWidget(control(ids::ConcreteFormula), 1);
    instantiation->addWidget(control(ids::AcceptConcreteButton));
    instantiation->addWidget(control(ids::CancelInstantiationButton));
    // The prompt names the schema on a line of its own; a long schema wraps.
    static_cast<QLabel*>(control(ids::SchemaCaption))->setWordWrap(true);

    auto* options = new QGroupBox(QString::fromUtf16(u"Optionen:"));
    auto* optionsGrid = new QGridLayout(options);
    optionsGrid->addWidget(control(ids::SaveDerivationButton), 0, 0);
    optionsGrid->addWidget(control(ids::LoadDerivationButton), 0, 1);
    optionsGrid->addWidget(control(ids::SaveListButton), 1, 0);
    optionsGrid->addWidget(control(ids::LoadListButton), 1, 1);
    optionsGrid->addWidget(control(ids::CopyProofButton), 2, 0);
    optionsGrid->addWidget(control(ids::LatexExportButton), 2, 1);
    optionsGrid->addWidget(control(ids::PrintButton), 3, 0);
    optionsGrid->addWidget(control(ids::PdfExportButton), 3, 1);

    auto* settings = new QGroupBox(QString::fromUtf16(u"Einstellungen:"));
    auto* settingsLayout = new QHBoxLayout(settings);
    settingsLayout->addWidget(control(ids::GameMode));
    settingsLayout->addWidget(control(ids::StrictCheck));
    settingsLayout->addWidget(control(ids::TextbookGlyphs));

    auto* level = new QHBoxLayout;
    for (int id : {ids::PreviousLevelButton, ids::NextLevelButton}) {
        control(id)->setFixedWidth(32);
        level->addWidget(control(id));
    }
    level->addWidget(control(ids::LevelLabel));
    level->addWidget(control(ids::LevelName), 1);
    level->addWidget(control(ids::LevelPercent));

    auto* panel = new SidePanel;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(control(ids::CollectSchemaButton), 0, 0, 3, 1);
    grid->addWidget(control(ids::SchemaCaption), 0, 1);
    grid->addLayout(instantiation, 1, 1);
    grid->addWidget(control(ids::SchemaList), 2, 1);
    grid->addWidget(control(ids::CollectTheoremButton), 3, 0, 2, 1);
    grid->addWidget(unnamedStatic(u"Theoremsammlung:"), 3, 1);
    grid->addWidget(control(ids::TheoremList), 4, 1);
    grid->addWidget(options, 5, 1);
    grid->addWidget(settings, 6, 0, 1, 2);  // the panel's full width: each caption in full
    grid->addLayout(level, 7, 0, 1, 2);
    grid->addWidget(control(ids::LevelHint), 8, 0, 1, 2);
    grid->addWidget(control(ids::LevelList), 9, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setRowStretch(4, 1);
    panel->setFixedWidth(CollectButtonWidth + 2 * OptionButtonWidth + 40);
    return panel;
}

// "Hilfe" (1052) is a command of the model, which chooses the section to open at; the window
// offers it as a menu entry with its key (F1), the about box as an entry of its own.
void CTessaroDlg::createAboutEntry() {
    auto* help = new QAction(this);
    help->setShortcuts(keySequences(ids::HelpButton));
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this,
            [this] { forwardEvent(ids::HelpButton, Event::Click); });
    addAction(help);
    menuEntries_[ids::HelpButton] = help;
    auto* about = new QAction(QString::fromUtf16(u"&Info über Tessaro..."), this);
    connect(about, &QAction::triggered, this, &CTessaroDlg::showAbout);
    addAction(about);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// "Strenge Prüfung" (1050) is also an entry of the context menu's "Einstellungen": it forwards a
// click as the check box does and shows the model's check state like the box.
void CTessaroDlg::createSettingsMenu() {
    auto* settings = new QMenu(QString::fromUtf16(u"Einstellungen"), this);
    QAction* entry = settings->addAction(QString());
    entry->setCheckable(true);
    connect(entry, &QAction::triggered, this,
            [this](bool checked) { forwardCheck(ids::StrictCheck, checked); });
    menuEntries_[ids::StrictCheck] = entry;
    addAction(settings->menuAction());
}

// The keys of the buttons in the window; the menu entries carry their own. A key clicks its
// button wherever the focus is, the entry fields included (eventFilter), as long as the button
// is shown and enabled.
void CTessaroDlg::createKeys() {
    std::set<int> keyed;
    for (const ControlKey& entry : ControlKeys) keyed.insert(entry.id);
    for (int id : keyed) {
        if (menuEntries_.count(id) != 0) continue;
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keySequences(id));
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            if (state_.window.isVisible(id) && state_.window.isEnabled(id))
                forwardEvent(id, Event::Click);
        });
    }
}

// Undo and redo are commands of the model (1047, 1048) that the window offers as menu entries
// with keys; their buttons stay hidden. In an entry field the keys undo the last change of the
// work, not the field's last typing.
void CTessaroDlg::createUndoEntries() {
    control(ids::HelpButton)->setParent(this);  // a menu entry and F1, never shown
    control(ids::HelpButton)->setFocusPolicy(Qt::NoFocus);
    for (int id : {ids::UndoButton, ids::RedoButton}) {
        control(id)->setParent(this);
        control(id)->setFocusPolicy(Qt::NoFocus);
        auto* entry = new QAction(this);
        entry->setShortcuts(keySequences(id));
        entry->setShortcutContext(Qt::WindowShortcut);
        connect(entry, &QAction::triggered, this, [this, id] { forwardEvent(id, Event::Click); });
        addAction(entry);
        menuEntries_[id] = entry;
    }
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    for (const auto& [id, widget] : widgets_)
        if (qobject_cast<QLineEdit*>(widget)) widget->installEventFilter(this);
}

// The number and rule columns follow the formula column's vertical scroll bar, the only one
// shown, and it follows them (the mouse wheel over any column); a horizontal bar under the
// formulas is matched by one under the others, so the rows stay side by side down to the last.
void CTessaroDlg::joinProofColumns() {
    QScrollBar* formulas =
        static_cast<QListWidget*>(control(ids::FormulaList))->verticalScrollBar();
    QScrollBar* formulasAcross =
        static_cast<QListWidget*>(control(ids::FormulaList))->horizontalScrollBar();
    for (int id : {ids::NumberList, ids::RuleList}) {
        auto* column = static_cast<QListWidget*>(control(id));
        column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(column->verticalScrollBar(), &QScrollBar::valueChanged, formulas,
                &QScrollBar::setValue);
        connect(formulas, &QScrollBar::valueChanged, column->verticalScrollBar(),
                &QScrollBar::setValue);
        connect(formulasAcross, &QScrollBar::rangeChanged, column, [column](int, int maximum) {
            column->setHorizontalScrollBarPolicy(maximum > 0 ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
        });
    }
}

void CTessaroDlg::connectControls() {
    for (const auto& [id, widget] : widgets_) {
        const int control = id;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::textEdited, this,
                    [this, control](const QString& text) { forwardText(control, text); });
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            connect(check, &QCheckBox::clicked, this,
                    [this, control](bool checked) { forwardCheck(control, checked); });
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            connect(button, &QPushButton::clicked, this,
                    [this, control] { forwardEvent(control, Event::Click); });
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            // A row chosen by mouse or keyboard becomes selected, and a click below the rows
            // selects none. A list that gains the focus by Tab only makes its first row
            // current: passing through it chooses nothing.
            connect(list, &QListWidget::itemSelectionChanged, this, [this, control, list] {
                const QList<QListWidgetItem*> chosen = list->selectedItems();
                forwardSelection(control, chosen.isEmpty() ? -1 : list->row(chosen.front()));
            });
            // A click on the row already chosen leaves the selection alone; it counts again.
            connect(list, &QAbstractItemView::pressed, this,
                    [this, control](const QModelIndex& index) {
                        if (index.row() == rowBeforePress_) forwardSelection(control, index.row());
                    });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            connect(combo, &QComboBox::activated, this,
                    [this, control](int row) { forwardSelection(control, row); });
        }
    }
    control(ids::NumberList)->installEventFilter(this);
    control(ids::FormulaList)->installEventFilter(this);  // Ctrl+C
    // Escape in the concrete-formula field cancels the instantiation, as "Abbrechen" does.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), control(ids::ConcreteFormula),
                                 nullptr, nullptr, Qt::WidgetShortcut);
    connect(cancel, &QShortcut::activated, this,
            [this] { forwardEvent(ids::CancelInstantiationButton, Event::Click); });
}

// ---------------------------------------------------------------------------------------------
// User events

// False while the widgets are being brought in line with the model: what Qt reports then is
// the model's own change coming back, not the user's.
bool CTessaroDlg::beginEvent() {
    if (syncing_) return false;
    const int focused = idOf(QApplication::focusWidget());
    state_.window.setFocus(focused != 0 ? focused : state_.window.focus(), false);
    focusBeforeEvent_ = state_.window.focus();
    return true;
}

void CTessaroDlg::forwardEvent(int id, Event event) {
    if (!beginEvent()) return;
    dispatch(state_, id, event);
    syncFromModel();
}

void CTessaroDlg::forwardText(int id, const QString& text) {
    if (!beginEvent()) return;
    state_.window.setText(id, text.toStdU16String());
    settle(state_);  // the field's change notification
    syncFromModel();
}

void CTessaroDlg::forwardSelection(int id, int row) {
    if (!beginEvent()) return;
    pickRow(state_, id, row);
    syncFromModel();
}

void CTessaroDlg::forwardCheck(int id, bool checked) {
    if (!beginEvent()) return;
    state_.window.setChecked(id, checked);
    dispatch(state_, id, Event::Click);
    syncFromModel();
}

bool CTessaroDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) &&
        isWindowKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();  // not the field's: the window's entry takes the key
        return true;
    }
    // Copying a proof line is the commands' business: the row shows display glyphs that may
    // not read back as the formula.
    if (watched == control(ids::FormulaList) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        forwardEvent(ids::FormulaList, Event::Copy);
        return true;
    }
    if (watched == control(ids::NumberList) && event->type() == QEvent::FocusIn) {
        forwardEvent(ids::NumberList, Event::FocusReceived);
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (auto* list = qobject_cast<QListWidget*>(watched->parent())) {
            const QList<QListWidgetItem*> chosen = list->selectedItems();
            rowBeforePress_ = chosen.isEmpty() ? -1 : list->row(chosen.front());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CTessaroDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: focusNextChild(); return;
        case Qt::Key_Escape: return;  // the window stays open; it closes only by its close box
        default: QDialog::keyPressEvent(event);
    }
}

bool CTessaroDlg::hasUnsavedWork() const {
    return (state_.proofUnsaved && state_.sheet.lineCount > 0) || state_.collectionsUnsaved;
}

void CTessaroDlg::reject() {
    if (hasUnsavedWork() && !confirmDiscard()) return;
    QDialog::reject();
}

bool CTessaroDlg::confirmDiscard() {
    QMessageBox question(
        QMessageBox::Question, QStringLiteral("Tessaro"),
        QString::fromUtf16(u"Der Beweis oder die Sammlungen enthalten ungespeicherte "
                           u"Änderungen. Trotzdem beenden?"),
        QMessageBox::NoButton, this);
    QPushButton* yes = question.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = question.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    question.setDefaultButton(no);
    question.setEscapeButton(no);
    question.exec();
    return question.clickedButton() == yes;
}

bool CTessaroDlg::confirmRecovery() {
    QMessageBox question(
        QMessageBox::Question, QStringLiteral("Tessaro"),
        QString::fromStdU16String(windows1252ToUtf16(command_texts::RecoveryQuestion)),
        QMessageBox::NoButton, this);
    QPushButton* yes = question.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = question.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    question.setDefaultButton(yes);
    question.setEscapeButton(no);
    question.exec();
    return question.clickedButton() == yes;
}

void CTessaroDlg::offerRecovery(const std::filesystem::path& folder) {
    const std::optional<std::filesystem::path> leftover = leftoverRecoveryFile(folder);
    startRecoveryFile(state_, recoveryFileOfThisRun(folder));
    if (leftover) {
        if (confirmRecovery())
            restoreRecoveryFile(state_, *leftover);
        else
            discardRecoveryFile(*leftover);
    }
    syncFromModel();
}

void CTessaroDlg::showAbout() {
    CAboutDlg about(this);
    about.exec();
}

// ---------------------------------------------------------------------------------------------
// The model onto the widgets

void CTessaroDlg::syncFromModel() {
    syncing_ = true;
    for (int id : state_.window.ids()) syncControl(state_.window.control(id));
    syncMenuEntries();
    syncFocus();
    syncing_ = false;
    showNotices();
    takeRequests();
}

void CTessaroDlg::syncControl(const Control& model) {
    QWidget* widget = control(model.id);
    const QSignalBlocker blocker(widget);
    const QString text = QString::fromStdU16String(model.text);
    switch (model.kind) {
        case ControlKind::Static: {
            auto* label = static_cast<QLabel*>(widget);
            label->setText(label->wordWrap() ? breakableWords(text) : text);
            break;
        }
        case ControlKind::Edit:
        case ControlKind::IntegerEdit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            if (edit->text() != text) {  // an equal text keeps the caret
                // A text of the same length is the field's own with glyphs turned into
                // letters: the caret stays where the student typed or pasted.
                const int caret = edit->cursorPosition();
                const bool sameLength = edit->text().size() == text.size();
                edit->setText(text);
                if (sameLength) edit->setCursorPosition(caret);
            }
            syncCompletions(edit, model);
            break;
        }
        case ControlKind::Button: {
            auto* button = static_cast<QPushButton*>(widget);
            button->setText(wrapsCaption(model.id)
                                ? wrapCaption(text, button->fontMetrics(), button->width() - 12)
                                : text);
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = static_cast<QCheckBox*>(widget);
            check->setText(text);
            check->setChecked(model.checked);
            break;
        }
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(widget);
            if (const QStringList rows = modelRows(model); shownRows(list) != rows) {
                list->clear();
                list->addItems(rows);
                list->scrollToBottom();  // the newest row in view
            }
            if (model.id == ids::FormulaList) scopeBars_->setBars(model.rowBars);
            if (model.selectedRow < 0) {
                list->setCurrentRow(-1);
                list->clearSelection();
            } else {
                list->setCurrentRow(model.selectedRow);
            }
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            if (const QStringList rows = modelRows(model); shownRows(combo) != rows) {
                combo->clear();
                combo->addItems(rows);
            }
            combo->setCurrentIndex(model.selectedRow);
            break;
        }
    }
    widget->setHidden(!model.visible);
    widget->setEnabled(model.enabled);
    if (const QString tooltip = QString::fromStdU16String(model.tooltip);
        widget->toolTip() != tooltip)
        widget->setToolTip(tooltip);
}

// A field with completions offers them in a popup while the student types, matched without
// regard to case against the text before the first blank (a rule's code, which the popup
// shows with its name). Only that text goes into the field, and into the model as typing would.
void CTessaroDlg::syncCompletions(QLineEdit* edit, const Control& model) {
    QStringList offered;
    for (const std::u16string& completion : model.completions)
        offered << QString::fromStdU16String(completion);
    QCompleter* completer = edit->completer();
    if (!completer) {
        if (offered.isEmpty()) return;
        completer = new QCompleter(new QStandardItemModel(edit), edit);
        completer->setCompletionRole(Qt::UserRole);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setMaxVisibleItems(12);
        completer->popup()->setMinimumWidth(260);  // the names, not only the codes, in view
        edit->setCompleter(completer);
        // A complete code needs no list: the popup would take the next click, meant for "Enter".
        // The completer shows its popup after the edit's own signals, hence the hide afterwards.
        connect(edit, &QLineEdit::textEdited, completer, [completer](const QString& text) {
            QTimer::singleShot(0, completer, [completer, text] {
                const auto* rows = completer->model();
                for (int row = 0; row < rows->rowCount(); ++row)
                    if (rows->index(row, 0).data(Qt::UserRole).toString() == text)
                        completer->popup()->hide();
            });
        });
        const int id = model.id;
        for (auto signal : {qOverload<const QString&>(&QCompleter::activated),
                            qOverload<const QString&>(&QCompleter::highlighted)})
            connect(completer, signal, this,
                    [this, id](const QString& chosen) { forwardText(id, chosen); });
    }
    auto* rows = static_cast<QStandardItemModel*>(completer->model());
    QStringList shown;
    for (int row = 0; row < rows->rowCount(); ++row) shown << rows->item(row)->text();
    if (shown == offered) return;
    rows->clear();
    for (const QString& completion : offered) {
        auto* row = new QStandardItem(completion);
        row->setData(completion.section(QLatin1Char(' '), 0, 0), Qt::UserRole);
        row->setEditable(false);
        rows->appendRow(row);
    }
}

// The focus moves only when a handler moved it in the model, or asked for its text selected.
void CTessaroDlg::syncFocus() {
    const ControlModel& model = state_.window;
    if (model.focus() == focusBeforeEvent_ && !model.focusSelectsAll()) return;
    focusBeforeEvent_ = model.focus();
    QWidget* widget = control(model.focus());
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && model.focusSelectsAll())
        edit->selectAll();  // the caret at the end, in view
    state_.window.setFocus(model.focus(), false);
}

void CTessaroDlg::syncMenuEntries() {
    for (const auto& [id, entry] : menuEntries_) {
        entry->setText(QString::fromStdU16String(state_.window.text(id)));
        entry->setEnabled(state_.window.isEnabled(id));
        if (entry->isCheckable()) entry->setChecked(state_.window.isChecked(id));
    }
}

// What the commands asked of the window beyond its controls.
void CTessaroDlg::takeRequests() {
    FrontEndRequests& requests = state_.requests;
    if (requests.clipboardText)
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(*requests.clipboardText));
    requests.clipboardText.reset();
    if (requests.helpTopic) {
        if (!help_) help_ = new HelpWindow(this);
        help_->showTopic(QString::fromStdString(*requests.helpTopic));
    }
    requests.helpTopic.reset();
    if (requests.cancelSearch) searches_->cancelAll();
    requests.cancelSearch = false;
    if (requests.search) searches_->start(requests.search->id, requests.search->job);
    requests.search.reset();
    if (requests.print) {
        const PrintRequest print = std::move(*requests.print);
        requests.print.reset();  // taken before a dialog opens, so that it is taken once
        if (print.pdfPath.empty()) {
            printHtmlDocument(this, print.html);
        } else {
            const QByteArray pdf = pdfOfHtmlDocument(print.html);
            savePdfFile(state_, print.pdfPath, std::string_view(pdf.constData(), pdf.size()));
            showNotices();
        }
    }
}

void CTessaroDlg::takeSearchAnswer(int id, const QString& answer) {
    finishHintSearch(state_, id, answer.toLatin1().toStdString());
    settle(state_);
    syncFromModel();
}

void CTessaroDlg::showNotices() {
    std::vector<std::u16string> notices;
    notices.swap(state_.notices);
    for (const std::u16string& notice : notices)
        QMessageBox::warning(this, QStringLiteral("Tessaro"), QString::fromStdU16String(notice));
}

}  // namespace tessaro
