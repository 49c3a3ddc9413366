// A page that fails to draw gives way to a notice. The way back starts the root anew, from the program's state.
import { type ComponentChildren, Fragment } from "preact";
import { useErrorBoundary, useState } from "preact/hooks";
import "./root.css";

export function ErrorBoundary({ children }: { children: ComponentChildren }) {
  const [life, setLife] = useState(0);
  const [failure, clear] = useErrorBoundary((error) => console.error("[korvi] the window hit an error", error));
  if (!failure) return <Fragment key={life}>{children}</Fragment>;

  function startAnew() {
    setLife(life + 1);
    clear();
  }
  return (
    <main class="broken">
      <p>Something went wrong on this page.</p>
      <button type="button" onClick={startAnew}>
        Back to Home
      </button>
    </main>
  );
}
