/*
 * Checks what a screen reader is told about a drop-down list: its caption joined with the current
 * entry, and each later change of entry. InstallAccessibles runs first in both tests, before the
 * combo is built and its interface is asked for. The first test reads name, value, role and
 * relations from the interface; the second listens through TReaderLog while the entry changes.
 */
#include "controls/ComboAccessible.h"

#include "ReaderLog.h"
#include "controls/Accessibles.h"

#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <gtest/gtest.h>

using namespace hq;
using namespace hq::test;

namespace {

std::string Read(QComboBox& combo, QAccessible::Text t) {
    return QAccessible::queryAccessibleInterface(&combo)->text(t).toStdString();
}

} // namespace

// A reader hears a drop-down list's caption, from its name or its label, with the entry.
TEST(ComboAccessibleTest, ReadsItsCaptionWithTheEntry) {
    InstallAccessibles();
    struct TCase {
        const char* Name;
        const char* Label;
        QStringList Entries;
        const char* Read;
    };
    // The combo's own name wins over its label, so "Region" beside "Elsewhere:" reads "Region: *".
    // A label's "&" and closing colon are dropped before the entry is joined on. With no caption
    // the entry stands alone, and with no entries the caption has no colon after it.
    const TCase cases[] = {
        {"Turn", "", {"dec 2", "nov 2"}, "Turn: dec 2"},
        {"", "&Game:", {"Wolves"}, "Game: Wolves"},
        {"Region", "Elsewhere:", {"*"}, "Region: *"},
        {"", "", {"dec 2"}, "dec 2"},
        {"Turn", "", {}, "Turn"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Read);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* label = new QLabel(c.Label, &window);
        auto* combo = new QComboBox(&window);
        label->setBuddy(combo);
        layout->addWidget(label);
        layout->addWidget(combo);
        combo->setAccessibleName(c.Name);
        combo->addItems(c.Entries);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(combo);
        EXPECT_EQ(a->role(), QAccessible::ComboBox);
        EXPECT_EQ(Read(*combo, QAccessible::Name), c.Read);
        EXPECT_EQ(Read(*combo, QAccessible::Value), combo->currentText().toStdString());
        EXPECT_TRUE(a->relations(QAccessible::Label).isEmpty()) << "the caption is said once";
        EXPECT_EQ(a->childCount(), 1) << "its drop-down list";
    }
}

// A new entry, by the keys or the program, reaches a reader as a new value with its name.
TEST(ComboAccessibleTest, TellsANewEntry) {
    InstallAccessibles();
    QComboBox combo;
    combo.setAccessibleName("Turn");
    combo.addItems({"dec 2", "nov 2", "oct 2"});
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(&combo)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 0);
    // Made after the entries are filled in, so the first entry becoming current is not among the
    // events expected below.
    TReaderLog reader;
    combo.setCurrentIndex(1);
    // This change comes from the reader's side of the interface and must move the combo itself,
    // with the same events as the program's own change above.
    value->setCurrentValue(2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(reader.Texts(QAccessible::ValueChanged),
              (std::vector<std::string>{"nov 2", "oct 2"}));
    EXPECT_EQ(reader.Texts(QAccessible::NameChanged),
              (std::vector<std::string>{"Turn: nov 2", "Turn: oct 2"}));
}
