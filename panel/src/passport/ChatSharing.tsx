// Chat sharing between the coding agents: each one picking up where the other left off.
import type { PassportAgent } from "../lib/passport.ts";
import { isolated } from "../lib/words.ts";
import { CleanSwitchRow } from "../ui/cleanParts.tsx";
import { LogoTile } from "../ui/tiles.tsx";
import { readAgents } from "./records.ts";
import "./passport.css";

/** Both sides of the sharing are on. */
const bothConnected = (agents: readonly PassportAgent[]) =>
  agents.length > 1 && agents.every((agent) => agent.connected);

function agentLine(agent: PassportAgent, agents: readonly PassportAgent[]) {
  if (!agent.present) return "Not on this Mac";
  if (!agent.connected) return "Off";
  const other = agents.find((one) => one.runtime !== agent.runtime)?.name;
  return other ? `Picks up where ${isolated(other)} left off` : "Picks up where the other agent left off";
}

interface Props {
  agents: readonly PassportAgent[] | null;
  busy: boolean;
  onSet: (runtime: string, on: boolean) => void;
  resumeLists: boolean;
  onSetResumeLists?: ((on: boolean) => void) | null;
  liveSync: boolean;
  onSetLiveSync?: ((on: boolean) => void) | null;
}

export function ChatSharing({ agents, busy, onSet, resumeLists, onSetResumeLists, liveSync, onSetLiveSync }: Props) {
  if (agents == null) return null;
  const shown = readAgents(agents);
  const both = bothConnected(shown);
  const joint = (on: boolean, said: string, sub: string, onSetJoint: (on: boolean) => void) => (
    <CleanSwitchRow
      said={said}
      sub={both ? (on ? sub : "Off") : "Connect both to use this"}
      on={both && on}
      disabled={busy || !both}
      onSet={() => onSetJoint(!on)}
    />
  );
  return (
    <div class="pa-block">
      <div class="ce-card">
        {shown.map((agent) => (
          <CleanSwitchRow
            key={agent.runtime}
            lead={<LogoTile id={agent.runtime} name={agent.name} />}
            said={agent.name}
            translate={false}
            sub={agentLine(agent, shown)}
            on={agent.connected}
            disabled={busy || (!agent.present && !agent.connected)}
            onSet={(on) => onSet(agent.runtime, on)}
          />
        ))}
        {onSetResumeLists &&
          joint(resumeLists, "Show each other’s chats", "In each one’s resume list", onSetResumeLists)}
        {onSetLiveSync &&
          joint(liveSync, "Keep both up to date", "Each prompt hears what the other said", onSetLiveSync)}
      </div>
      <p class="pa-note">Codex asks you to allow this the first time.</p>
    </div>
  );
}
