const SERVER_PERMISSIONS: &[&str] = &["network"];

#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_permissions(SERVER_PERMISSIONS)]
    pub client: KestrionEndpoint,
}
