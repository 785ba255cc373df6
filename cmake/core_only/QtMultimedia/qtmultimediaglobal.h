// Every header of Qt Multimedia includes this one first. The game uses none
// of Qt Multimedia, but a machine may have it for other programs: the
// libraries of the rules (core, storage, board, fastest, the command line)
// find this one before Qt's own, so a header of Qt Multimedia stops their
// build at once there too.
#error "the rules library is Qt Core only: Qt Multimedia is not for the rules (the game plays its sounds without it)"
