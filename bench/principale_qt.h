#pragma once
// The main of the benchmarks that need widgets: one QApplication on the
// offscreen platform (unless another was chosen), the designed fonts mapped,
// then the benchmarks; every window left open is unloaded at the end.
#include <QEvent>
#include <QObject>

#include <functional>

int EseguiBenchmarkQt(int argc, char **argv, const std::function<void()> &prima = {});

// Counts the paint events of the widgets it is installed on.
class ContaDisegni : public QObject {
public:
    int disegni = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++disegni;
        return QObject::eventFilter(o, e);
    }
};
