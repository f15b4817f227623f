// The analytics client's process-wide states that a send or a load goes
// through: the senders with their creation locks, the trust settings, the
// location record and the data folder, the empty text of the JSON types and
// the signature library.
//
// Each of them is made on first use, and a state made on first use goes at
// process end before every state that was made earlier. The library's
// usage-data states (the session, the connector and the callback registry)
// reach the core sender, and the connector and the registry end the
// sessions they still hold when they go, which must happen while the core
// library is still loaded; so each of them makes the client's states from
// its own constructor:
//
//   CallbackRegistry() { Halvorne::WyxDesktopSDK::internal::MakeClientStates(); }
//
// Whatever a host uses first, the client's states are then older, and so
// outlive them.
#pragma once

namespace Halvorne::WyxDesktopSDK::internal {

void MakeClientStates();

// The part of it that lives with the library location (LibraryLocation.cpp).
void MakeLocationStates();

}  // namespace Halvorne::WyxDesktopSDK::internal
