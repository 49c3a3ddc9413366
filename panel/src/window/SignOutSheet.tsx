// Asks before signing out of the account.
import { FootSheet } from "../ui/FootSheet.tsx";

interface Props {
  email?: string | null;
  busy: boolean;
  onSignOut: () => void;
  onClose: () => void;
}

export function SignOutSheet({ email, busy, onSignOut, onClose }: Props) {
  const detail = (
    <>
      {email && <span translate={false}>{email} · </span>}
      this computer stops running your apps until you sign in again.
    </>
  );
  const signOut = () => {
    onClose();
    onSignOut();
  };
  return (
    <FootSheet label="Sign out" title="Sign out of Korvi?" detail={detail} onClose={onClose}>
      <div class="fr-foot">
        <button type="button" class="fr-go btn-danger" disabled={busy} onClick={signOut}>
          {busy ? "Signing out…" : "Sign out"}
        </button>
        <button type="button" class="fr-alt is-quiet" data-focus onClick={onClose}>
          Cancel
        </button>
      </div>
    </FootSheet>
  );
}
