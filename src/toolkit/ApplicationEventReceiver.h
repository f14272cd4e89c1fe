#pragma once

namespace toolkit {

class Event;

// The application object answers the bubbling events that reach the top of the window
// ("logout", "selectHospital", "onChangeMenu", ...). ApplicationFrame::setEventReceiver() hands
// every bubbling event that no one stopped on the way up to it.
class ApplicationEventReceiver {
public:
    virtual ~ApplicationEventReceiver() = default;
    virtual void applicationEvent(Event& event) = 0;
};

} // namespace toolkit
