// Chat sharing between the coding agents: each one picking up where the other left off.
import type { PassportAgent } from "../lib/passport.ts";
import { isolated, listInWords } from "../lib/words.ts";
import { CleanSwitchRow } from "../ui/cleanParts.tsx";
import { LogoTile } from "../ui/tiles.tsx";
import { readAgents } from "./records.ts";
import "./passport.css";

/** Both sides of the sharing are on. */
const bothConnected = (agents: readonly PassportAgent[]) =>
  agents.length > 1 && agents.every((agent) => agent.connected);

function agentLine(agent: PassportAgent, agents: readonly PassportAgent[]) {
  if (!agent.present) return "Not on this computer";
  if (!agent.connected) return "Off";
  const other = agents.find((one) => one.runtime !== agent.runtime)?.name;
  return other ? `Picks up where ${isolated(other)} left off` : "Picks up where the other agent left off";
}

/** What the passport's row of chat sharing says: on for every agent here, off, or the agents it is on for. */
export function sharingValue(agents: readonly PassportAgent[]): string {
  const connected = agents.filter((agent) => agent.connected);
  if (connected.length === 0) return "Off";
  if (agents.every((agent) => agent.connected || !agent.present)) return "On";
  return listInWords(connected.map(({ name }) => name));
}

interface Props {
  agents: readonly PassportAgent[] | null;
  busy: boolean;
  onSet: (runtime: string, on: boolean) => void;
  resumeLists: boolean;
  onSetResumeLists?: ((on: boolean) => void) | null;
  liveSync: boolean;
  onSetLiveSync?: ((on: boolean) => void) | null;
  /** Why the last switch pressed did not move. */
  error?: string | null;
}

export function ChatSharing(props: Props) {
  const { agents, busy, onSet, resumeLists, onSetResumeLists, liveSync, onSetLiveSync, error } = props;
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
      {error && (
        <p class="pa-note is-failed" role="alert">
          {error}
        </p>
      )}
      <p class="pa-note">Codex asks you to allow this the first time.</p>
    </div>
  );
}
