// The baseline: a bare window with one push button, whose click hands over to another such
// window, made then, as the quiz makes each of its windows at its first hand-over.
#include "probe.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

class BareWindows final : public ProbedProgram
{
public:
    void start() override { showAnother(); }

    int handOverCount() const override { return 10; }

    QAbstractButton &prepareHandOver(int number) override { return *buttons.at(std::size_t(number - 1)); }

private:
    void showAnother()
    {
        auto window = std::make_unique<QWidget>();
        // About question 1's size, so that both first windows paint as much.
        window->resize(590, 181);
        auto *button = new QPushButton(QStringLiteral("OK"), window.get());
        button->move(250, 144);
        QWidget *shown = window.get();
        QObject::connect(button, &QPushButton::clicked, shown, [this, shown] {
            showAnother();
            shown->hide();
        });
        windows.push_back(std::move(window));
        buttons.push_back(button);
        shown->show();
    }

    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<QPushButton *> buttons;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindows windows;
    return runProbe(windows);
}
