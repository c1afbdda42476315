// TPdfDevicePipeline: the end of QPDF's output that hands the bytes to a Qt device as they come.
// Included only by the files that include QPDF's own headers (compiled as C++17).
#pragma once

#include <qpdf/Pipeline.hh>

#include <QIODevice>

namespace tavomir {

// After a refused write nothing more is tried, so a full disk ends the output at its first refusal.
class TPdfDevicePipeline : public Pipeline {
public:
    explicit TPdfDevicePipeline(QIODevice& device) : Pipeline("device", nullptr), FDevice(device) {}
    void write(unsigned char const* data, size_t length) override {
        if (FFailed) return;
        if (FDevice.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length)) FFailed = true;
    }
    void finish() override {}
    bool Failed() const { return FFailed; }

private:
    QIODevice& FDevice;
    bool FFailed = false;
};

}  // namespace tavomir
