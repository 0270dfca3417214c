// SPDX-License-Identifier: GPL-3.0-or-later
// "Convenções do modelo…": the dialog puts a manual's conventions in force for
// the run and the panel, which then names the model and, when asked, shows
// Hooghoudt's spacing and the discharge; a radius that does not read changes
// nothing; and a scenario saved under a convention brings it back.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "window/EquilibriumPanel.h"
#include "window/FileMenu.h"
#include "window/ModelDialog.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

class ModelConventionsTest : public WindowFixture {
protected:
    QString panelNote()
    {
        auto *note = form.findChild<EquilibriumPanel *>(QStringLiteral("EquilibriumBox"))
                         ->findChild<QLabel *>(QStringLiteral("note"));
        return note ? note->text() : QString();
    }
    // Waits until the panel shows the answer for the inputs and the model as they stand.
    ::testing::AssertionResult answered()
    {
        const auto current = [this] {
            const auto &report = form.analysis().report();
            return !form.analysis().computing() && report && report->inputs == form.analysisInputs();
        };
        if (!QTest::qWaitFor(current, 20000))
            return ::testing::AssertionFailure() << "the analysis did not answer";
        return ::testing::AssertionSuccess();
    }
    // `text` with each • replaced by the decimal separator in use.
    QString figures(const char *text)
    {
        return QString::fromUtf8(text).replace(QStringLiteral("•"), QString::fromStdString(form.session().decimalSeparator()));
    }
    // Opens the dialog from the "Arquivo" menu's action.
    ModelDialog *openDialog()
    {
        form.modelAction().action()->trigger();
        return form.modelAction().dialog();
    }
};

TEST_F(ModelConventionsTest, TheActionStandsInTheArquivoMenu)
{
    EXPECT_TRUE(form.fileMenu().menu()->actions().contains(form.modelAction().action()));
}

TEST_F(ModelConventionsTest, AChosenConventionIsInForceAndNamedInThePanel)
{
    ASSERT_TRUE(answered());
    EXPECT_FALSE(panelNote().contains(QStringLiteral("Modelo")));

    ModelDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QComboBox *>(QStringLiteral("meanFlowDepth"))->setCurrentIndex(1);
    dialog->findChild<QCheckBox *>(QStringLiteral("steadyState"))->setChecked(true);
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();

    EXPECT_EQ(form.simulation().conventions().meanFlowDepth, MeanFlowDepth::QuarterMeanHead);
    ASSERT_TRUE(answered());
    const QString note = panelNote();
    EXPECT_TRUE(note.contains(figures("Modelo: Deq = D + (h0 + ht)/4; 1•16·e^(−αt)"))) << note.toStdString();
    EXPECT_TRUE(note.contains(figures("Regime permanente (Hooghoudt, r0 = 0•1 m): 32•01 m"))) << note.toStdString();
    EXPECT_TRUE(note.contains(figures("Descarga máxima: 1•84 mm/dia"))) << note.toStdString();
    // The spacing the panel offers is the convention's.
    auto *spacing = form.findChild<QLabel *>(QStringLiteral("spacingText"));
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->text(), figures("Maior espaçamento que atende: 31•33 m"));

    // "Restaurar padrões" brings the original model back.
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::RestoreDefaults)->click();
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(form.simulation().conventions().isOriginal());
    ASSERT_TRUE(answered());
    EXPECT_FALSE(panelNote().contains(QStringLiteral("Modelo")));
    EXPECT_EQ(spacing->text(), figures("Maior espaçamento que atende: 33•49 m"));
}

TEST_F(ModelConventionsTest, ARadiusThatDoesNotReadChangesNothing)
{
    // 0.1 with the separator that is not in force does not read either.
    const std::string otherSeparator = form.session().decimalSeparator() == "," ? "0.1" : "0,1";
    for (const std::string &typed : {std::string("abc"), std::string("0"), std::string("-1"), otherSeparator, std::string()}) {
        SCOPED_TRACE(typed);
        ModelDialog *dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QCheckBox *>(QStringLiteral("equivalentDepth"))->setChecked(true);
        dialog->findChild<QLineEdit *>(QStringLiteral("drainRadius"))->setText(QString::fromStdString(typed));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->findChild<QLabel *>(QStringLiteral("problem"))->text().isEmpty());
        EXPECT_TRUE(form.simulation().conventions().isOriginal());
        dialog->reject();
        QTest::qWait(0);
    }
}

TEST_F(ModelConventionsTest, AScenarioSavedUnderAConventionBringsItBack)
{
    form.setModelChoice({{MeanFlowDepth::HalfStartHead, 0.18, HeadDecay::DummSeries}, false});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("textbook.vadorim.json"));
    ASSERT_TRUE(form.fileMenu().saveScenario(path));
    form.setModelChoice({});
    ASSERT_TRUE(form.simulation().conventions().isOriginal());
    ASSERT_TRUE(form.fileMenu().openScenario(path));
    EXPECT_EQ(form.simulation().conventions(), (ModelConventions{MeanFlowDepth::HalfStartHead, 0.18, HeadDecay::DummSeries}));
}

}  // namespace
}  // namespace vadorim::testing
