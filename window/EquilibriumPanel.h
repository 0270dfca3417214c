// SPDX-License-Identifier: GPL-3.0-or-later
// The "Equilíbrio dinâmico" panel: what the analysis engine answered for the
// inputs as they stand (the settled heads against the root-zone line, the
// verdict in words, a red note when the water table reaches the soil surface,
// the irrigations it takes, and the largest spacing that meets the criterion
// with a button that types it into L), or why there is no answer. It shows
// figures; it computes none. Its words follow the language in use, the report
// on show worded again when it changes. Beside its title stand "Comparar",
// which keeps the run as the reference, and "Limpar", which drops it; under
// its rows, the reference's inputs in one line while there is one.
#pragma once

#include <QGroupBox>
#include <memory>
#include <optional>

#include "session/AnalysisReport.h"
#include "session/HandoutText.h"

class QLabel;
class QToolButton;

namespace Ui {
class EquilibriumPanel;
}

class EquilibriumPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit EquilibriumPanel(QWidget *parent = nullptr);
    ~EquilibriumPanel() override;

    void showReport(const vadorim::AnalysisReport &report);
    // While a new answer is being computed, the one on show is greyed and
    // its spacing cannot be used.
    void setComputing(bool computing);

    // The inputs of the run kept for comparison, in one line; empty when none.
    void showReference(const QString &inputs);
    // "Comparar" can keep the run only once it has a tick.
    void setCompareEnabled(bool enabled);
    QToolButton *compareButton() const { return compare_; }
    QToolButton *clearReferenceButton() const { return clearReference_; }
    QLabel *referenceLabel() const { return reference_; }

    // What "Usar" types into L: the largest spacing with two decimals in the
    // inputs' decimal notation; empty when there is none to use.
    const QString &spacingText() const { return spacingText_; }

    // A figure as the user reads and types it: `decimals` decimals, the given
    // separator, no grouping; a huge one in exponent form (panelFigureText).
    static QString figure(double value, int decimals, const std::string &decimalSeparator);
    // A failure as the panel words it, naming its input, in the language in use.
    static QString failureText(const vadorim::AnalysisError &failure);

signals:
    // "Usar" pressed: the text to put into L's box.
    void spacingChosen(const QString &text);
    // "Comparar" and "Limpar" pressed.
    void compareRequested();
    void referenceClearRequested();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addCompareControls();
    void retranslateCompareControls();
    void placeCompareButtons();
    void clearFigures();
    // The core's words for the answer, or for none (panelWords).
    void showWords(const vadorim::PanelWords &words);
    void showVerdict(const QString &text, const QColor &colour);

    std::unique_ptr<Ui::EquilibriumPanel> ui;
    QString spacingText_;
    std::optional<vadorim::AnalysisReport> shown_;
    bool computing_ = false;
    QToolButton *compare_ = nullptr;
    QToolButton *clearReference_ = nullptr;
    QLabel *reference_ = nullptr;
};
