// Gives the window library a source of its own while no subsystem has windows.
