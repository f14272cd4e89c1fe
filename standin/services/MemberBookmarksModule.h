#pragma once

#include "StandinModule.h"

// The member's own SOAP services in the stand-in: the Ve Duzov bookmark store and the notes
// web service. Their descriptions are written from the wrappers' operation tables (inputs
// in wire order); answers come from standin/data/services/CLASS.json:
//   {"operations": {"LoadAllBookmarks": {"dataSet": {"Table1": [rows]}},
//                   "AddFolder": {"result": 8}, "Broken": {"fault": "text"}}}
// An operation without sample data answers an empty data set, true, 0 or an empty text.
// Cases and changes work as for the remote-object services (ServicesModule), over the call's
// argument texts in wire order.
class MemberBookmarksModule : public StandinModule {
public:
    void install(StandinServer& server) override;
};
