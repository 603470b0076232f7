// Quen_NoticeBasi: the gift content beside a notice panel, which knows what taking the gift grants.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Sits on the same object as a Quen_NoticeHUD; the panel's get button calls it.
class Quen_NoticeBasi : public Behaviour {
    PROWL_COMPONENT(Quen_NoticeBasi, Behaviour)
public:
    /// Grants the gift, at once.
    virtual void SuccessCallBack() = 0;
};

}  // namespace prowl
