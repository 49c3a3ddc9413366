// The mark and the version.
import { Mark } from "../ui/Mark.tsx";
import "./StartPage.css";

export function StartPage({ version }: { version: string | undefined }) {
  return (
    <main class="start">
      <div class="start-tile">
        <Mark size={76} />
      </div>
      <h1 class="start-name">Korvi</h1>
      <p class="start-lede">Use the AI you already pay for</p>
      {version && <p class="start-version">Version {version}</p>}
    </main>
  );
}
