// Drawn only in the gallery: what shows while the panel waits for its first status, the glyph thinking inside a
// radar, and the lists' places.
import { logoFor } from "../../ui/logos.ts";
import { StateGlyph } from "../../ui/StateGlyph.tsx";
import "./BootScreen.css";

const bootLogos = ["claude-code", "codex", "ollama", "cursor-agent", "opencode"];

export function BootScreen() {
  return (
    <div class="boot" role="status">
      <div class="boot-radar" aria-hidden="true">
        {[0, 1, 2].map((wave) => (
          <span key={wave} class="boot-wave" style={{ "--w": wave }} />
        ))}
        <span class="boot-tile">
          <StateGlyph kind="thinking" size={44} />
        </span>
      </div>
      <h1 class="boot-title">Starting up</h1>
      <p class="boot-line">Checking what this computer can do.</p>
      <div class="boot-logos" aria-hidden="true">
        {bootLogos.map((id, index) => (
          <img key={id} class="boot-logo" src={logoFor(id)} alt="" style={{ "--i": index }} />
        ))}
      </div>
    </div>
  );
}

export function HomeWaitRows() {
  return (
    <div class="boot-wait" aria-busy="true">
      <WaitSection title="Your AIs" rows={2} />
      <WaitSection title="Apps" rows={1} />
    </div>
  );
}

function WaitSection({ title, rows }: { title: string; rows: number }) {
  return (
    <section class="boot-wait-section" aria-label={title}>
      <h2>{title}</h2>
      <ul class="boot-wait-rows">
        {Array.from({ length: rows }, (_, row) => (
          <li key={row} class="boot-wait-row" style={{ "--i": row }}>
            <span class="boot-wait-tile" />
            <span class="boot-wait-lines">
              <span />
              <span />
            </span>
          </li>
        ))}
      </ul>
    </section>
  );
}
