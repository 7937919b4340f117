/*
 * Checks the filter that ZeigeNurSichtbares puts on a line edit and the predicate IstUnsichtbar.
 * The fixture shows a focused field, and its helper turns a paste into a string in which "|" marks
 * the cursor, so one comparison covers both text and cursor. Typed and programmatically set text
 * is tried on the same kind of field. The last test needs no window: it compares the predicate
 * with Qt's own character data.
 */
#include "controls/visible_entry.h"
#include "core/visible_text.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown field with the filter, focused as a user's click would leave it.
class VisibleEntry : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = std::make_unique<QWidget>();
        fenster->resize(200, 50);
        feld = new QLineEdit(fenster.get());
        ZeigeNurSichtbares(*feld);
        fenster->show();
        fenster->activateWindow();
        // QApplication::focusWidget() names a widget only in the active window, so the focus check
        // below would fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        feld->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), feld);
    }

    // `vorher` with "|" where the cursor stands; gives the text after a paste of `eingefuegt`
    // with Ctrl+V, "|" again marking the cursor.
    QString NachEinfuegen(const QString& vorher, const QString& eingefuegt) {
        // `vorher` must contain a "|": without one indexOf gives -1, which is no cursor position.
        const qsizetype cursor = vorher.indexOf('|');
        feld->setText(QString(vorher).remove('|'));
        // Must follow setText, which leaves the cursor at the end of the text.
        feld->setCursorPosition(int(cursor));
        QGuiApplication::clipboard()->setText(eingefuegt);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        // Cursor positions count UTF-16 units. For "1|5" and a pasted U+E0001 followed by "2,",
        // the unfiltered cursor would be 1 + 4 = 5; dropping the tag's two units gives 3, hence
        // "12,|5".
        return QString(feld->text()).insert(feld->cursorPosition(), '|');
    }

    // Owns `feld` as its Qt parent, so the raw pointer below must not be deleted.
    std::unique_ptr<QWidget> fenster;
    QLineEdit* feld = nullptr;
};

TEST_F(VisibleEntry, PastingDropsLineBreaksTabsAndFormatCharactersOnly) {
    struct Fall {
        const char* name;
        QString vorher, eingefuegt, nachher;
    };
    const Fall faelle[] = {
        {"trailing line break", "|", "12,5\n", "12,5|"},
        {"Windows line break", "|", "12,5\r\n", "12,5|"},
        {"left-to-right and right-to-left marks", "|", "\u200E12,5\u200F", "12,5|"},
        {"right-to-left override", "|", "\u202E12,5", "12,5|"},
        {"byte order mark", "|", "\uFEFF12,5", "12,5|"},
        {"tab", "|", "12\t,5", "12,5|"},
        {"zero-width space and soft hyphen", "|", "1\u200B2\u00AD,5", "12,5|"},
        {"a format character beyond the BMP (language tag)", "|", "12,5\U000E0001", "12,5|"},
        {"into the middle, the cursor after what was kept", "1|5", "\u200E2,\u200F", "12,|5"},
        {"a character beyond the BMP into the middle, the cursor back by both its units", "1|5",
         "\U000E00012,", "12,|5"},
        {"over nothing but invisible characters", "12|,5", "\u200E\n\u200F", "12|,5"},
        {"a blank stays", "|", "12 ,5", "12 ,5|"},
        {"a no-break space stays", "|", "12\u00A0,5", "12\u00A0,5|"},
        {"other digits stay", "|", "\u0661\u0662", "\u0661\u0662|"},
        {"a point stays", "|", "12.5", "12.5|"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NachEinfuegen(f.vorher, f.eingefuegt).toStdString(), f.nachher.toStdString())
            << f.name;
}

TEST_F(VisibleEntry, TypingAndSettingDropThemToo) {
    feld->clear();
    QTest::keyClicks(feld, "1");
    // The mark has no key code of its own, so the event carries it as text.
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(QChar(0x200F)),
                        Qt::NoModifier);
    QTest::keyClicks(feld, "2");
    EXPECT_EQ(feld->text(), "12");
    EXPECT_EQ(feld->cursorPosition(), 2);

    feld->setText("\u200F3\n");
    EXPECT_EQ(feld->text(), "3");
}

// The core's table of format characters is Qt's too, for every character Qt's Unicode knows.
TEST(VisibleEntryRule, DropsWhatQtCallsFormatCharactersAndLineBreaksAndTabs) {
    int bekannt = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Qt has no category to compare for a code point it does not know as assigned.
        if (QChar::unicodeVersion(c) == QChar::Unicode_Unassigned)
            continue;
        ++bekannt;
        const bool unsichtbar =
            c == U'\n' || c == U'\r' || c == U'\t' || QChar::category(c) == QChar::Other_Format;
        // ASSERT ends the loop at the first mismatch and prints that code point in hex.
        ASSERT_EQ(IstUnsichtbar(c), unsichtbar) << std::hex << std::uint32_t(c);
    }
    // Keeps the test from passing when the loop has skipped nearly everything.
    EXPECT_GT(bekannt, 140000);
}

} // namespace
