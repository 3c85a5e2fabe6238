#[derive(KestrionAvroDecode)]
pub struct S {
    #[kestrion_permissions(PERMS)]
    pub endpoint: KestrionEndpoint,
}
