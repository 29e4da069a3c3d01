#include "qt/window_layout.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "commands/command_texts.h"
#include "qt/scope_bars.h"
#include "window/control_ids.h"
#include "window/window_behaviour.h"

namespace tessaro {
namespace {

constexpr int CollectButtonWidth = 84;
constexpr int OptionButtonWidth = 160;

// The side panel's height does not follow its width, though its wrapping captions would have
// it so: asked that way, its grid leaves the spanning collect buttons, the options and the
// level list less than they need. It takes at least its minimum instead.
class SidePanel : public QWidget {
  public:
    bool hasHeightForWidth() const override { return false; }
};

QString caption(std::string_view name) {
    const std::u16string_view text = staticCaption(name);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* captionLabel(std::string_view name) { return new QLabel(caption(name)); }

// The window's areas, built from the widgets of the controls.
class Layout {
  public:
    Layout(QDialog* window, const ControlWidgets& widgets, const ControlModel& model)
        : window_(window), widgets_(widgets), model_(model) {}

    void styleControls();
    void createLayout();
    void joinProofColumns();
    ScopeBars* scopeBars = nullptr;

  private:
    QWidget* control(int id) const { return widgets_.at(id); }
    QLayout* createProofArea();    // heading and the three proof columns
    QLayout* createMessageArea();  // preview line, "FEHLER:" and message
    QLayout* createEntryArea();    // the entry frames and their buttons
    QWidget* createSidePanel();    // collections, options, settings, game

    QDialog* window_;
    const ControlWidgets& widgets_;
    const ControlModel& model_;
};

void Layout::styleControls() {
    for (int id : model_.ids()) {
        const ControlKind kind = model_.control(id).kind;
        if (kind == ControlKind::ListBox || kind == ControlKind::ComboBox)
            control(id)->setFont(glyphFont(control(id)->font()));
        if (kind == ControlKind::IntegerEdit) control(id)->setFixedWidth(40);
    }

    QFont previewFont = glyphFont(window_->font());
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
    const int line = window_->fontMetrics().lineSpacing();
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
    for (int id : model_.ids()) {
        if (!wrapsCaption(id)) continue;
        auto* button = static_cast<QPushButton*>(control(id));
        button->ensurePolished();
        button->setText(wrapCaption(QString::fromStdU16String(model_.text(id)),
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

void Layout::createLayout() {
    auto* top = new QHBoxLayout;
    top->addLayout(createProofArea(), 1);
    top->addSpacing(12);
    top->addWidget(createSidePanel());

    auto* window = new QVBoxLayout(window_);
    window->addLayout(top, 1);
    window->addLayout(createMessageArea());
    window->addLayout(createEntryArea());
    window->addWidget(control(ids::Comment));

    // Tab and Return follow the model's order of controls, through the controls that take the
    // focus by Tab.
    QWidget* previous = nullptr;
    for (int id : model_.ids()) {
        if (!(control(id)->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, control(id));
        previous = control(id);
    }

    // A twin static shares its place with another and covers it while it is shown: the
    // combined captions before line 0 and the premise-section caption over "Anwzeilen:".
    for (int twin : {ids::CombinedHeading, ids::CombinedLabel, ids::PremiseSectionCaption}) {
        control(twin)->setAutoFillBackground(true);
        control(twin)->raise();
    }
}

QLayout* Layout::createProofArea() {
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    auto* formulas = static_cast<QListWidget*>(control(ids::FormulaList));
    scopeBars = new ScopeBars(formulas);
    for (int id : ids::ProofColumns) {
        if (id == ids::FormulaList) columns->addWidget(scopeBars);
        columns->addWidget(control(id), id == ids::FormulaList ? 1 : 0);
    }

    auto* area = new QGridLayout;
    area->addWidget(control(ids::Heading), 0, 0);
    area->addWidget(control(ids::CombinedHeading), 0, 0);
    area->addLayout(columns, 1, 0);
    area->setRowStretch(1, 1);
    return area;
}

QLayout* Layout::createMessageArea() {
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
    QObject::connect(across, &QScrollBar::rangeChanged, across,
                     [across](int, int maximum) { across->setValue(maximum); });

    auto* area = new QVBoxLayout;
    area->addWidget(preview);
    area->addLayout(message);
    return area;
}

QLayout* Layout::createEntryArea() {
    auto* sentence = new QGroupBox(caption("sentence"));
    auto* sentenceGrid = new QGridLayout(sentence);
    sentenceGrid->addWidget(captionLabel("performator"), 0, 0);
    sentenceGrid->addWidget(control(ids::FormulaLabel), 0, 1);
    sentenceGrid->addWidget(control(ids::CombinedLabel), 0, 1);
    sentenceGrid->addWidget(control(ids::Performator), 1, 0);
    sentenceGrid->addWidget(control(ids::Formula), 1, 1);
    sentenceGrid->setColumnStretch(1, 1);
    sentence->setMinimumWidth(360);

    auto* comment = new QGroupBox(caption("comment"));
    auto* commentGrid = new QGridLayout(comment);
    commentGrid->addWidget(captionLabel("rule"), 0, 0, Qt::AlignBottom);
    commentGrid->addWidget(captionLabel("lines"), 0, 1, 1, 3, Qt::AlignBottom);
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

QWidget* Layout::createSidePanel() {
    auto* instantiation = new QHBoxLayout;
    instantiation->addWidget(control(ids::LetterAsked));
    instantiation->addWidget(control(ids::ConcreteFormula), 1);
    instantiation->addWidget(control(ids::AcceptConcreteButton));
    instantiation->addWidget(control(ids::CancelInstantiationButton));
    // The prompt names the schema on a line of its own; a long schema wraps.
    static_cast<QLabel*>(control(ids::SchemaCaption))->setWordWrap(true);

    auto* options = new QGroupBox(caption("options"));
    auto* optionsGrid = new QGridLayout(options);
    optionsGrid->addWidget(control(ids::SaveDerivationButton), 0, 0);
    optionsGrid->addWidget(control(ids::LoadDerivationButton), 0, 1);
    optionsGrid->addWidget(control(ids::SaveListButton), 1, 0);
    optionsGrid->addWidget(control(ids::LoadListButton), 1, 1);
    optionsGrid->addWidget(control(ids::CopyProofButton), 2, 0);
    optionsGrid->addWidget(control(ids::LatexExportButton), 2, 1);
    optionsGrid->addWidget(control(ids::PrintButton), 3, 0);
    optionsGrid->addWidget(control(ids::PdfExportButton), 3, 1);

    auto* settings = new QGroupBox(caption("settings"));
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
    grid->addWidget(captionLabel("theorems"), 3, 1);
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

// The number and rule columns follow the formula column's vertical scroll bar, the only one
// shown, and it follows them (the mouse wheel over any column); a horizontal bar under the
// formulas is matched by one under the others, so the rows stay side by side down to the last.
void Layout::joinProofColumns() {
    QScrollBar* formulas =
        static_cast<QListWidget*>(control(ids::FormulaList))->verticalScrollBar();
    QScrollBar* formulasAcross =
        static_cast<QListWidget*>(control(ids::FormulaList))->horizontalScrollBar();
    for (int id : {ids::NumberList, ids::RuleList}) {
        auto* column = static_cast<QListWidget*>(control(id));
        column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(column->verticalScrollBar(), &QScrollBar::valueChanged, formulas,
                         &QScrollBar::setValue);
        QObject::connect(formulas, &QScrollBar::valueChanged, column->verticalScrollBar(),
                         &QScrollBar::setValue);
        QObject::connect(
            formulasAcross, &QScrollBar::rangeChanged, column, [column](int, int maximum) {
                column->setHorizontalScrollBarPolicy(maximum > 0 ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
            });
    }
}

}  // namespace

QFont glyphFont(const QFont& base) {
    QFont font(base);
    font.setFamily(QStringLiteral("DejaVu Sans"));
    return font;
}

bool wrapsCaption(int id) {
    return id == ids::CollectSchemaButton || id == ids::CollectTheoremButton ||
           id == ids::SaveListButton || id == ids::LoadListButton;
}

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

ScopeBars* layOutWindow(QDialog* window, const ControlWidgets& widgets, const ControlModel& model) {
    Layout layout(window, widgets, model);
    layout.styleControls();
    // A control the menu stands for has no place in the window.
    for (int id : model.ids()) {
        if (!isMenuOnly(id)) continue;
        widgets.at(id)->setParent(window);
        widgets.at(id)->setFocusPolicy(Qt::NoFocus);
    }
    layout.createLayout();
    layout.joinProofColumns();
    window->setWindowTitle(caption("window"));
    return layout.scopeBars;
}

}  // namespace tessaro
