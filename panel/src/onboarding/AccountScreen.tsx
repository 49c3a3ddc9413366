// The ways to sign in: a provider, or an e-mail address.
import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { ArrowRightIcon, ScreenIcon } from "../ui/icons.tsx";
import { IconTile, ProductTile } from "../ui/tiles.tsx";
import { Dialog } from "./Dialog.tsx";
import { Fan } from "./Fan.tsx";
import { type Provider, providers } from "./providers.ts";
import type { SignInBusy } from "./signInConversation.ts";
import "./AccountScreen.css";

export interface AccountWords {
  title?: string;
  lede?: string;
  art?: ComponentChildren;
}

interface Props extends AccountWords {
  offered: readonly Provider["id"][];
  /** An address entered earlier, to be corrected. */
  email?: string;
  busy: SignInBusy;
  error: string | null;
  onProvider(provider: Provider["id"]): void;
  onEmail(address: string): void;
}

const machine = (
  <IconTile>
    <ScreenIcon />
  </IconTile>
);

export function AccountScreen({
  title = "Create your account",
  lede = "Your apps and rules follow you to any computer.",
  art,
  offered,
  email = "",
  busy,
  error,
  onProvider,
  onEmail,
}: Props) {
  const shown = providers.filter(({ id }) => offered.includes(id));
  const large = shown.filter((provider) => provider.large);
  const small = shown.filter((provider) => !provider.large);
  const [open, setOpen] = useState(large.length === 0 || email !== "");

  const button = (provider: Provider) => (
    <button
      key={provider.id}
      type="button"
      class={provider.large ? "fr-go" : "fr-alt"}
      disabled={!!busy}
      aria-busy={busy === provider.id}
      onClick={() => onProvider(provider.id)}
    >
      {busy === provider.id ? <span class="dia-spin" aria-hidden="true" /> : <ProviderMark provider={provider} />}
      {provider.large ? `Continue with ${provider.label}` : provider.label}
    </button>
  );

  return (
    <Dialog
      progress={0.5}
      title={title}
      lede={lede}
      art={
        art ?? (
          <Fan>
            {machine}
            <ProductTile />
            {machine}
          </Fan>
        )
      }
      fine="By continuing you agree to Korvi's Terms and Privacy Policy."
    >
      {large.map(button)}
      {open ? (
        <div class="dia-ways">
          {small.map(button)}
          <EmailForm initial={email} busy={busy} onEmail={onEmail} />
        </div>
      ) : (
        <button type="button" class="fr-alt is-quiet" onClick={() => setOpen(true)}>
          Other ways
        </button>
      )}
      {error && (
        <p class="fr-error" role="alert">
          {error}
        </p>
      )}
    </Dialog>
  );
}

/** A mask, so that the mark takes the colour of its button's text. */
function ProviderMark({ provider }: { provider: Provider }) {
  const maskImage = `url("data:image/svg+xml,${encodeURIComponent(provider.drawing)}")`;
  return <span class="dia-provider" style={{ maskImage }} aria-hidden="true" />;
}

function EmailForm({ initial, busy, onEmail }: { initial: string } & Pick<Props, "busy" | "onEmail">) {
  const [typed, setTyped] = useState(initial);
  const field = useRef<HTMLInputElement>(null);
  // The button that opened the form has gone, and the focus would go with it.
  useEffect(() => field.current?.focus(), []);

  const address = typed.trim();
  const canSend = !busy && /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(address);
  const submit = (event: Event) => {
    event.preventDefault();
    if (canSend) onEmail(address);
  };
  return (
    <form class="dia-email" noValidate onSubmit={submit}>
      <input
        ref={field}
        inputMode="email"
        autocomplete="email"
        spellcheck={false}
        placeholder="Continue with email"
        aria-label="Email"
        value={typed}
        onInput={(event) => setTyped(event.currentTarget.value)}
      />
      <button type="submit" aria-label="Continue with email" aria-busy={busy === "email"} disabled={!canSend}>
        {busy === "email" ? <span class="dia-spin" aria-hidden="true" /> : <ArrowRightIcon />}
      </button>
    </form>
  );
}
