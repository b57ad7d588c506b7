#pragma once

// The requests to end a desktop process, answered as a phone app answers being closed: SIGTERM
// (logout, shutdown, a task manager's "end"), SIGINT (Ctrl+C in its terminal) and SIGHUP (its
// terminal closed) end the application through its normal quit, QCoreApplication::quit, so that
// everything that runs when the event loop returns (closing the databases, writing the settings)
// runs then too.

// Installs the handlers, once per process; call it after the application object is made. The
// handler only writes the signal into a pipe that the event loop reads, so the quit runs in the
// main thread between two events, never inside whatever the signal interrupted.
void quitOnTerminationSignals();
