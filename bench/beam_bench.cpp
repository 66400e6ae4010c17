// Benchmarks of the two events, a repaint (form_paint) and a press of Command1 (Command1_Click), on a
// 1920 x 1080 client area: on a surface that only keeps its arguments (the floor), on the window's drawing
// layer, and on a naive port with one painter call per operation; and a press in the real window until its
// pixels are in the window's image. Run on Qt's offscreen platform unless another is asked for.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/drawing_layer.h"
#include "app/form1.h"
#include "app/form1_layout.h"
#include "app/form1_surface.h"
#include "app/vector_registers.h"
#include "core/beam_pattern.h"
#include "core/form1_handlers.h"
#include "keeping_surface.h"
#include "naive_surface.h"
#include "summary_reporter.h"

namespace {

using Handler = void (*)(beam::WindowOperations&);

const QSize kClientArea(1920, 1080);

// The operations of one event: a repaint is the grid's; a press adds a Clear, the reads of Combo1 and a circle
// for every pass of the beam loop.
constexpr auto kRepaintCalls = static_cast<std::int64_t>(beam::kGridOperations);
constexpr auto kPressCalls =
    static_cast<std::int64_t>(1 + beam::kGridOperations + beam::kComboReadsPerPress + beam::kBeamPasses);

// Just above the top of the vertical axis: only a plotted pattern makes it red (see the window's tests).
constexpr QPoint kAboveAxisTop(400, 332);

// Whatever ran before (the check, another benchmark) may have left the vector registers slow for SSE code;
// every measurement starts with them clean, so that the floor is the arithmetic at its fastest.
void floorRun(benchmark::State& state, Handler handler, std::int64_t calls) {
    KeepingSurface surface(form1_layout::kCombo1Text);
    clearUpperVectorRegisters();
    for (auto _ : state) {
        handler(surface);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * calls);
}

void layerRun(benchmark::State& state, Handler handler, std::int64_t calls) {
    const Form1 owner;  // Combo1 as the window sets it up
    DrawingLayer layer;
    layer.resize(kClientArea);
    Form1Surface surface(layer, *owner.combo1());
    clearUpperVectorRegisters();
    for (auto _ : state) {
        handler(surface);
        layer.flush();
    }
    state.SetItemsProcessed(state.iterations() * calls);
}

void naiveRun(benchmark::State& state, Handler handler, std::int64_t calls) {
    const Form1 owner;
    QImage image(kClientArea, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    clearUpperVectorRegisters();
    for (auto _ : state) {
        // A painter per event, as a paint event would open it.
        NaiveSurface surface(image, *owner.combo1());
        handler(surface);
    }
    state.SetItemsProcessed(state.iterations() * calls);
}

// The cost of the vector registers' upper halves left in use, as Qt's rasterisers leave them, on the handlers'
// own arithmetic: the grid's (square roots and products, on the floor) and the beam loop's (libm's sine and
// cosine), each started with the registers clean and with them dirty.
#if defined(__x86_64__) && defined(__GNUC__)
bool canDirtyUpperVectorRegisters() { return __builtin_cpu_supports("avx"); }
void dirtyUpperVectorRegisters() { asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15"); }
#else
bool canDirtyUpperVectorRegisters() { return false; }
void dirtyUpperVectorRegisters() {}
#endif

void gridArithmetic(benchmark::State& state, bool dirty) {
    KeepingSurface surface(form1_layout::kCombo1Text);
    for (auto _ : state) {
        dirty ? dirtyUpperVectorRegisters() : clearUpperVectorRegisters();
        beam::form_paint(surface);
        benchmark::ClobberMemory();
    }
}

void beamArithmetic(benchmark::State& state, bool dirty) {
    for (auto _ : state) {
        dirty ? dirtyUpperVectorRegisters() : clearUpperVectorRegisters();
        for (double t = 90; t <= 270; t += 0.01) {
            const beam::SurfacePosition p = beam::BeamPoint(t, beam::BeamResponse(t, 10));
            benchmark::DoNotOptimize(p);
        }
    }
}

// Counts the paint events of a widget that paint a given pixel after a button is pressed: the frames that can show
// what a click of it drew. The window paints the pattern before the click returns.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& widget, QPushButton& button, QPoint pixel) : pixel_(pixel) {
        widget.installEventFilter(this);
        connect(&button, &QPushButton::pressed, this, [this] { pressed_ = true; });
    }
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && pressed_ && static_cast<QPaintEvent*>(event)->region().contains(pixel_)) {
            ++frames;
            pressed_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint pixel_;
    bool pressed_ = false;
};

QRgb shownPixel(const Form1& form1, QPoint p) {
    return form1.screen()->grabWindow(form1.winId(), p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
}

void clickToFrame(benchmark::State& state) {
    Form1 form1;
    form1.resize(kClientArea);
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1) || form1.size() != kClientArea) {
        state.SkipWithError("the window was not shown at 1920 x 1080");
        return;
    }
    QCoreApplication::processEvents();
    if (shownPixel(form1, kAboveAxisTop) == qRgb(255, 0, 0)) {
        state.SkipWithError("the pattern shows before any press");
        return;
    }
    FrameWatch watch(form1, *form1.command1(), kAboveAxisTop);

    for (auto _ : state) {
        const int before = watch.frames;
        QDeadlineTimer deadline(std::chrono::seconds(5));
        QTest::mouseClick(form1.command1(), Qt::LeftButton);
        while (watch.frames == before && !deadline.hasExpired()) QCoreApplication::processEvents();
        if (watch.frames == before) {
            state.SkipWithError("no frame came after a click");
            return;
        }
    }
    if (shownPixel(form1, kAboveAxisTop) != qRgb(255, 0, 0))
        state.SkipWithError("the pattern is not in the window's image");
}

// The figures compare like with like only if the layer draws what the naive port draws: a repaint, then
// presses for the first text and two picked ones.
bool layerDrawsAsTheNaivePort() {
    const Form1 owner;
    Combo1& combo1 = *owner.combo1();
    DrawingLayer layer;
    layer.resize(kClientArea);
    Form1Surface surface(layer, combo1);
    QImage naive(kClientArea, QImage::Format_ARGB32_Premultiplied);
    naive.fill(Qt::transparent);

    const auto same = [&](Handler handler, const char* event) {
        handler(surface);
        layer.flush();
        {
            NaiveSurface port(naive, combo1);
            handler(port);
        }
        if (layer.image() == naive) return true;
        std::fprintf(stderr, "beam_bench: after %s with \"%s\", the drawing layer and the naive port differ\n", event,
                     qPrintable(combo1.currentText()));
        return false;
    };
    bool ok = same(beam::form_paint, "a repaint") && same(beam::Command1_Click, "a press");
    for (const int item : {0, 4}) {
        combo1.setCurrentIndex(item);
        ok = ok && same(beam::Command1_Click, "a press");
    }
    return ok;
}

std::string cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

std::string loadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    if (!layerDrawsAsTheNaivePort()) return 1;

    benchmark::AddCustomContext("cpu_model", cpuModel());
    benchmark::AddCustomContext("load_average", loadAverage());
    benchmark::AddCustomContext("qpa_platform", QGuiApplication::platformName().toStdString());

    const auto event = [](const char* name, void (*run)(benchmark::State&, Handler, std::int64_t), Handler handler,
                          std::int64_t calls) {
        benchmark::RegisterBenchmark(name, run, handler, calls)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    event("repaint/floor", floorRun, beam::form_paint, kRepaintCalls);
    event("repaint/layer", layerRun, beam::form_paint, kRepaintCalls);
    event("repaint/naive", naiveRun, beam::form_paint, kRepaintCalls);
    event("press/floor", floorRun, beam::Command1_Click, kPressCalls);
    event("press/layer", layerRun, beam::Command1_Click, kPressCalls);
    event("press/naive", naiveRun, beam::Command1_Click, kPressCalls);
    benchmark::RegisterBenchmark("click_to_frame/form1", clickToFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
    if (canDirtyUpperVectorRegisters()) {
        for (const bool dirty : {false, true}) {
            const std::string state = dirty ? "dirty" : "clean";
            benchmark::RegisterBenchmark(("upper_registers/grid/" + state).c_str(), gridArithmetic, dirty)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("upper_registers/beam/" + state).c_str(), beamArithmetic, dirty)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }

    // The report in the format asked for, with the summary for people after a console report only.
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.ForPeople() && reporter.AnyRan()) {
        reporter.PrintSummary();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("Peak memory (max RSS) of this benchmark process: %.1f MB\n",
                    static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    benchmark::Shutdown();
    return reporter.AnyFailed() ? 1 : 0;
}
