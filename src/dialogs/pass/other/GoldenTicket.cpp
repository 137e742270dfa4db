/*
 * Scales the ticket and its buy button in and out, and makes the ticket blink at intervals. The
 * two directions mirror each other: on showing, the button follows once the ticket has grown, and
 * on hiding, the button goes first and the ticket shrinks after it.
 */
#include "dialogs/pass/other/GoldenTicket.h"

#include "engine/scene/Fields.h"

namespace dialogs::Other {

REGISTER_COMPONENT(GoldenTicket);

void GoldenTicket::Describe(Fields& fields) {
    fields("tiket", _tiket);
    fields("buyCombinationsButton", _buyCombinationsButton);
    fields("blink", _blink);
}

void GoldenTicket::PlayFocusToGoldPas() {
    _blink->Play();
    // Each call books the next one, so a single call keeps the blinking going.
    DelayedCall(this, 6, &GoldenTicket::PlayFocusToGoldPas);
}

void GoldenTicket::Show(bool smoothly, float time, float delay, Callback onComplete) {
    const Callback showButton(this, [=, this] { _buyCombinationsButton->Show(smoothly, 0, onComplete); });
    _scaleTicketLtd.Play(TweenScale(*_tiket, 1, time).Delay(delay).Eased(Ease::OutBack).Then(showButton), smoothly);
}

void GoldenTicket::Hide(bool smoothly, float time, float delay, Callback onComplete) {
    const Callback shrink(this, [=, this] {
        _scaleTicketLtd.Play(TweenScale(*_tiket, 0, time).Delay(delay).Eased(Ease::InBack).Then(onComplete), smoothly);
    });
    // Without this, a showing still in progress could finish and bring the button back while it is
    // being hidden.
    _scaleTicketLtd.Cancel();
    _buyCombinationsButton->Hide(smoothly, shrink);
}

}  // namespace dialogs::Other
