#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/code_page.h"
#include "platform/files.h"

namespace lumora {
namespace {

constexpr int line_count = 1'000'000;

/// A million lines as the largest files hold them, each ended by `end`: bets, or text with Chinese characters.
QByteArray million_lines(bool chinese, const QByteArray& end) {
    const QByteArray line = (chinese ? encode_936(u"和值尾    z_hz%10") : QByteArray("01 02 03 04 05 06")) + end;
    return line.repeated(line_count);
}

/// Times `read` on the bytes, or on the file that holds them.
template <typename Read>
void measure(const char* name, Read read) {
    for (const bool chinese : {false, true}) {
        for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\r")}) {
            const std::string shown =
                std::string(name) + (chinese ? "/text" : "/bets") + (end.size() == 2 ? "/cr_lf" : "/cr");
            benchmark::RegisterBenchmark(shown.c_str(), [read, chinese, end](benchmark::State& state) {
                const QTemporaryDir folder;
                const QString path = folder.filePath("lines.txt");
                const QByteArray bytes = million_lines(chinese, end);
                write_bytes(path, bytes);
                for (auto _ : state) benchmark::DoNotOptimize(read(bytes, path));
            })->Unit(benchmark::kMillisecond);
        }
    }
}

const bool registered = [] {
    measure("lines/decode_lines", [](const QByteArray& bytes, const QString&) { return decode_lines(bytes); });
    measure("lines/read_lines", [](const QByteArray&, const QString& path) { return read_lines(path); });
    measure("lines/read_text", [](const QByteArray&, const QString& path) { return read_text(path); });
    return true;
}();

}  // namespace
}  // namespace lumora
