#[kestrion_permissions(crate::PERMISSIONS)]
pub type Server = KestrionEndpoint;
