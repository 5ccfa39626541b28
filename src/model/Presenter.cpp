/*
 * Keeps an unowned pointer to the installed presenter; Current falls back to a silent one.
 */
#include "model/Presenter.h"

namespace gf {
namespace {

Presenter* gInstalled = nullptr;

}  // namespace

Presenter& Presenter::Current() {
    static Presenter silent;
    return gInstalled ? *gInstalled : silent;
}

void Presenter::Install(Presenter* presenter) {
    gInstalled = presenter;
}

}  // namespace gf
