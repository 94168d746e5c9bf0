#include "stats/ui/draw_video_window.h"
#include "support/web_server.h"
#include "support/window_test.h"

namespace lumora::stats {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class DrawVideo : public WindowTest {};

TEST_F(DrawVideo, StaysEmptyWithoutAHostAVideoOrAnAnswer) {
    const struct {
        SampleGame game;
        bool has_host;
        int requests;
    } cases[] = {
        {SampleGame::five_digits, false, 0}, {SampleGame::happy_ten, true, 0}, {SampleGame::five_digits, true, 1}};
    for (const auto& [game, has_host, requests] : cases) {
        WebServer server;
        start(game, 1);
        if (has_host) core().procinfo.video_host = server.host();
        Tf_vedio window(core(), nullptr);
        dock(window);
        EXPECT_THAT(server.requests, SizeIs(requests));
        EXPECT_THAT(window.findChildren<QWidget*>("web_browser"), IsEmpty());

        for (const bool switching : {true, false}) {
            core().playway_changed_flag = switching;
            window.receive(WM_PLAYWAY_CHANGED);
            QApplication::processEvents();
        }
        EXPECT_THAT(server.requests, SizeIs(2 * requests));
    }
}

}  // namespace
}  // namespace lumora::stats
