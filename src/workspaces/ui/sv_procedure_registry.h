#pragma once
// Start-up registration of every subsystem's SV procedures (workspaces/sv_procedures.h). Each
// subsystem that builds SV windows adds one call of its own register...SVProcedures here.

void registerSVProcedures();
