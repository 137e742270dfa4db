#pragma once

#include "frame/Vocabulary.h"

namespace state {

class User;

/// The rules of one feature, over its share of the profile's saved data.
template <class Data>
class ProfileRecord : public Object {
public:
    ProfileRecord(User& user, Data& data) : _user(user), _data(data) {}
    ProfileRecord(const ProfileRecord&) = delete;

protected:
    User& _user;
    Data& _data;
};

}  // namespace state
