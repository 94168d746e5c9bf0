#include "platform/ui/guard.h"

#include <QApplication>
#include <QDialog>

#include "platform/error.h"
#include "support/window_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Gathering : public WindowTest {
protected:
    QStringList gathered;
    static void fail(const char* message) { throw Error(message); }
};

TEST_F(Gathering, TakesWhatGuardedWorkThrowsInPlaceOfABoxUntilItEnds) {
    {
        const GatheredErrors gathering([&](const QString& message) { gathered << message; });
        EXPECT_FALSE(guarded([] { fail("甲"); }));
        EXPECT_FALSE(guarded_later([] { fail("乙"); }));
    }
    QApplication::processEvents();  // where a box of `guarded_later` would come up
    EXPECT_THAT(user.take_messages(), IsEmpty());
    EXPECT_THAT(gathered, ElementsAre("甲", "乙"));
    EXPECT_FALSE(guarded([] { fail("丙"); }));
    EXPECT_THAT(user.take_messages(), ElementsAre("丙"));
}

TEST_F(Gathering, LeavesTheErrorsOfAModalWindowToItsBoxes) {
    const GatheredErrors gathering([&](const QString& message) { gathered << message; });
    user.in_dialog("modal", [](QDialog& dialog) {
        guarded([] { fail("甲"); });
        dialog.accept();
    });
    QDialog dialog;
    dialog.setObjectName("modal");
    dialog.exec();
    EXPECT_THAT(user.take_messages(), ElementsAre("甲"));
    EXPECT_THAT(gathered, IsEmpty());
}

}  // namespace
}  // namespace lumora
