// Filled by the case's screens.
